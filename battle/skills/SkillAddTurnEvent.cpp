/*
 * Builds the turn event when the skill is applied, not when it is constructed.
 */
#include "battle/skills/SkillAddTurnEvent.h"

#include "battle/skills/SkillSystem.h"
#include "battle/skills/TrunEventFactory.h"

namespace zumzum {

void SkillAddTurnEvent::DoEffect() {
    SkillSystem::Instance()->AddTurnEvent(TrunEventFactory::CreateTrunEvent(_paramList));
}

}  // namespace zumzum
