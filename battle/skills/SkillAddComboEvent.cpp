/*
 * Passes the factory's result straight on; RegisterComboEvent drops null, so no check is needed
 * here.
 */
#include "battle/skills/SkillAddComboEvent.h"

#include "battle/skills/ComboEventFactory.h"
#include "battle/skills/ComboSystem.h"

namespace zumzum {

void SkillAddComboEvent::DoEffect() {
    ComboSystem::Instance()->RegisterComboEvent(ComboEventFactory::CreateComboEvent(_eventID));
}

}  // namespace zumzum
