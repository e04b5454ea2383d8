#pragma once
// Makes the foundation's components known to object templates, with their fields under the components' own
// member names ("m_BGMAudioSource", "m_Format", "AudioType"); enums take their number, clips a resource id,
// references a node path or name. The audio players the service holds are templates' "AudioSource" nodes
// ("m_Volume", "m_Loop"). Also registers the foundation's data object type "AudioSpace".
namespace zumzum {

/// Registers the foundation's component types and data object types; calling it again changes nothing.
void RegisterFoundationComponents();

}  // namespace zumzum
