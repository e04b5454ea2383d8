/*
 * Answers null for every id, which ComboSystem::RegisterComboEvent then ignores.
 */
#include "battle/skills/ComboEventFactory.h"

namespace zumzum {

std::unique_ptr<ComboEventBase> ComboEventFactory::CreateComboEvent(int /*eventID*/) {
    return nullptr;
}

}  // namespace zumzum
