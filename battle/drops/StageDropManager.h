#pragma once
// The stage's drops. Only the calls the board pieces make exist so far; the drops themselves (budgets,
// health and skill drops, their flight and pick-up) are not built yet.
#include "foundation/core/SingleInstance.h"

namespace zumzum {

class BaseMonster;

class StageDropManager : public Utils::SingleInstance<StageDropManager> {
  public:
    /// Sets the stage's drop budget from its piece count. Not built yet: does nothing.
    void ResolveStageDrop(int totalMonsterCount);
    /// A health drop falls from the piece. Not built yet: does nothing.
    void DropHpHealth(BaseMonster* monster);
    /// A skill ball falls from the piece. Not built yet: does nothing.
    void DropSkillBall(BaseMonster* monster);
};

}  // namespace zumzum
