/*
 * Holds one process-wide pointer to the screens in use, with a shared do-nothing instance behind
 * it, so callers of Current need no null check.
 */
#include "battle/BattleScreens.h"

#include <utility>

namespace zumzum {
namespace {

BattleScreens g_none;
BattleScreens* g_screens = nullptr;

}  // namespace

BattleScreens* BattleScreens::Use(BattleScreens* screens) {
    return std::exchange(g_screens, screens);
}

BattleScreens& BattleScreens::Current() {
    return g_screens != nullptr ? *g_screens : g_none;
}

}  // namespace zumzum
