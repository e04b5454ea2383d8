#pragma once
// Registers what the battle scene's template may name of the buffs: the buff system.

namespace zumzum {

void RegisterBuffTypes();

}  // namespace zumzum
