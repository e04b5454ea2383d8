/*
 * Reads a float list into a turn event, checking its type and length before building it and firing
 * it once before the caller receives it.
 */
#include "battle/skills/TrunEventFactory.h"

#include <string>

#include "battle/skills/SkillParams.h"
#include "battle/skills/TurnEventModifyGlobalAttribute.h"
#include "engine/core/Log.h"

namespace zumzum {
namespace {
constexpr std::size_t kGlobalAttributeParams = 4;
}  // namespace

std::unique_ptr<TurnEventBase> TrunEventFactory::CreateTrunEvent(const std::vector<float>& paramList) {
    // The empty test comes first because it guards the read of paramList[0].
    if (paramList.empty() ||
        SkillParams::Floor(paramList[0]) != static_cast<int>(TurnEventType::GlobalAttribute))
        return nullptr;
    if (paramList.size() < kGlobalAttributeParams) {
        engine::Log::Error("TrunEventFactory: a GlobalAttribute turn event needs 4 parameters, got " +
                           std::to_string(paramList.size()));
        return nullptr;
    }
    const int period = SkillParams::Floor(paramList[1]);
    auto turnEvent = std::make_unique<TurnEventModifyGlobalAttribute>(
        period, static_cast<TrunEventAttributeType>(SkillParams::Floor(paramList[2])), paramList[3]);
    // Fires as the skill is taken, then every period-th turn start.
    turnEvent->SetCurTrunRound(period);
    // The counter stands at the period while the effect fires, as it does in AddRound. With period
    // 3 it is set to 3, fires and drops to 0, so the next firing comes at the third AddRound.
    turnEvent->TriggerTrunEvent();
    turnEvent->SetCurTrunRound(turnEvent->CurTrunRound() - period);
    return turnEvent;
}

}  // namespace zumzum
