#pragma once
// Makes the UI toolkit's components known to object templates. The template keys are the components'
// field names: "m_" and the property's name with a capital ("m_Color", "m_SizeDelta", "m_OnClick"). Enum
// fields take a member's name or number, padding takes [left, right, top, bottom], references take a node
// path or name, handler lists take registered handler names. RectTransform is a transform type: a node's
// "transform" block names it with "type": "RectTransform".
namespace engine {

/// Registers every UI component type and its template fields; calling it again changes nothing.
void RegisterUiComponents();

}  // namespace engine
