#pragma once
// Makes the battle and what it stands on known to object templates and data objects: the engine's widgets and
// physics, the foundation's components, the settings, and every battle component and data class. The screens
// register theirs on top.

namespace zumzum {

/// Registers the types of the battle and the layers below it; calling it again changes nothing.
void RegisterBattleWorldTypes();

}  // namespace zumzum
