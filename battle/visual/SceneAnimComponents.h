#pragma once
// Makes the battle's scene animation components known to object templates, with their fields under the
// components' own member names ("combo", "移动时间", "m_gravityPoint"); enums take their number,
// references a node path or name.
namespace zumzum {

/// GravitySystem's `type` goes by this name: a template's "type" key names the component.
inline constexpr const char* kGravityLimitField = "limitType";

/// Registers the scene animation component types; calling it again changes nothing.
void RegisterSceneAnimComponents();

}  // namespace zumzum
