#pragma once
// What the move pipeline asks of a piece beyond its own readiness: whether its move kind moves in a step.
// Anchors only (a placeholder has no row).
#include "battle/monsters/MonsterTypes.h"

namespace zumzum {

class BaseMonster;

class MonsterMoveRules {
  public:
    MonsterMoveRules() = delete;
    /// Whether the piece's own step equals the step of curMoveType for isBoss.
    static bool IsMoveOnCurSequence(const BaseMonster& piece, eMonsterActionType curMoveType, bool isBoss);
    /// On the normal step (step 1).
    static bool IsOnNormalSequence(const BaseMonster& piece);
};

}  // namespace zumzum
