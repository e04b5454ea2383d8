#include "battle/buffs/BuffDamage.h"

#include <cmath>

#include "battle/buffs/BuffBag.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {

void BuffDamage::UpdateHoldRound() {
    BuffBase::UpdateHoldRound();
    BaseMonster* monster = _bag == nullptr ? nullptr : _bag->Monster();
    if (monster == nullptr) return;
    // Without an avatar there is no attack to take a share of.
    PlayerCtrl* player = PlayerCtrl::Current();
    const int attack = player == nullptr ? 0 : player->ATK();
    monster->Damage(whole::ScaleDown(_damageFactor, attack), _damageType);
}

}  // namespace zumzum
