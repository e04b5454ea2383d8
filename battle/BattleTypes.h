#pragma once
// Makes the battle's components known to object templates (fields under the members' own names, references
// by node path or name) and the stage layout class to the data object registry.

namespace zumzum {

/// Registers the battle's component types and data object types; calling it again changes nothing.
void RegisterBattleTypes();

}  // namespace zumzum
