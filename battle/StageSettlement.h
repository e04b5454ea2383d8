#pragma once
// Where a stage's outcome reaches the player's stored state: the experience, the layer record, the frontier,
// the drops and the win streak, granted with the reason LevelWin, then the stage's record sent. The result
// panel grants through it when it opens; a battle left before its result grants through it on the way out.
#include "battle/BattleEvents.h"
#include "data/player/StageOutcome.h"

namespace zumzum {

class StageSettlement {
  public:
    /// Grants the outcome and sends Level_Victory or Level_Fail; true when the player's level rose.
    static bool Grant(const StageResultArgs& args);
    /// What the player is given for the stage: every dropped item and scroll counts, not one per kind.
    static StageOutcome OutcomeOf(const StageResultArgs& args);
};

}  // namespace zumzum
