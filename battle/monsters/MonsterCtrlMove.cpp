// The move pipeline's four timed steps: normal moves and random movers, detours, bosses, reset.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "SoundInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/monsters/MonsterCtrl.h"
#include "battle/monsters/MonsterMovePipeline.h"
#include "data/settings/GameSceneConfig.h"
#include "foundation/events/GEM.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

namespace {
using Pipeline = MonsterMovePipeline;
using Done = std::shared_ptr<std::function<void()>>;

// The steps below are chained through this timer, each one starting the next.
void After(float seconds, std::function<void()> next) {
    DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::FromLambda(std::move(next)),
                                                Pipeline::timerOwner, seconds);
}

/// JumpMoveTime when the list placed any piece, else 0.
float PlaceRandomMovers(const std::vector<BaseMonster*>& list, bool isBossRound) {
    const auto config = GameData::gameConfig();
    // RandomMoveMonster stands first in the condition, so the pieces are placed even when there is
    // no config and the wait is 0.
    return Pipeline::RandomMoveMonster(list, isBossRound) && config ? config->JumpMoveTime : 0;
}

// The move data is cleared before the event and the callback, so whatever they start finds the
// board ready for a new move.
void ResetStep(const Done& callback) {
    GameData::ResetMonsterMoveData();
    GEM::instance()->OnEvent(GameEventEnum::MonsterMoveOver);
    if (*callback) (*callback)();
}

void BossStep(const Done& callback) {
    std::vector<BaseMonster*> bosses;
    Pipeline::GetRandomBossList(bosses);
    // With no boss placed the wait is 0, but the reset still goes through the timer.
    After(PlaceRandomMovers(bosses, true), [callback] { ResetStep(callback); });
}

void DetourStep(const Done& callback) {
    // The detours' return value is the time to wait before the bosses move.
    After(Pipeline::LeftRightNormalMove(), [callback] { BossStep(callback); });
}
}  // namespace

void MonsterCtrl::MoveMonster(std::function<void()> callback) {
    // Shared, so the lambdas of all the steps hold the same function until the last one calls it.
    const Done done = std::make_shared<std::function<void()>>(std::move(callback));
    std::vector<BaseMonster*> randomMovers;
    const float down = Pipeline::MonsterNormalMove(randomMovers);
    if (down != 0) Commonfun::PlayAudio(Pipeline::kMoveSound);
    const float random = PlaceRandomMovers(randomMovers, false);
    // Both kinds of move run at the same time, so the longer one decides: 0.3 s down and 0.5 s
    // random give a wait of 0.5 s.
    After(std::max(down, random), [done] { DetourStep(done); });
}

}  // namespace zumzum
