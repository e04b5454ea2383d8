/*
 * Raises the current player's attack or health limit from its value at that moment, so repeated
 * firings compound.
 */
#include "battle/skills/TurnEventModifyGlobalAttribute.h"

#include <cmath>

#include "battle/player/PlayerCtrl.h"
#include "battle/skills/SkillTexts.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {
namespace {
int Gain(float fraction, int value) {
    return whole::ScaleDown(fraction, value);
}
}  // namespace

void TurnEventModifyGlobalAttribute::TriggerTrunEvent() {
    MyDebug::LogCyan(SkillTexts::kTurnAttributeTriggered);
    PlayerCtrl* player = PlayerCtrl::Current();
    if (player == nullptr) return;
    switch (_attributeType) {
        case TrunEventAttributeType::Attack: {
            const int attack = player->ATK();
            // Attack 105 at fraction 0.1 becomes 115, then 126 at the next firing; an attack of 9
            // gains nothing, as 0.9 rounds down to 0.
            player->SetATK(attack + Gain(_addVal, attack));
            break;
        }
        case TrunEventAttributeType::HPLimit: {
            const int limit = player->HPUpLimit();
            // Worked out once from the old limit, so the heal equals the raise.
            const int gain = Gain(_addVal, limit);
            player->SetHPUpLimit(limit + gain);
            player->OnPlayerHealth(gain);
            break;
        }
    }
}

}  // namespace zumzum
