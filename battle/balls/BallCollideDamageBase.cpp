/*
 * Works out and deals the damage of one hit for the damage components. DoDamageByIndex narrows a
 * cell down to a real piece, and DoDamage applies the ratio to the virtual GetDamage, so a
 * subclass can change the amount and keep the rest.
 */
#include "battle/balls/BallCollideDamageBase.h"

#include <cmath>

#include "battle/balls/Ball.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/skills/ComboSystem.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {

int BallCollideDamageBase::GetDamage() {
    const float multiplier = GetSpecialAttribute(BallSpecialAttribute::Field::DamageMultiply);
    return whole::ScaleDown(1.0f + multiplier, GetBall()->GetBallSystem()->GetBasicDamage());
}

void BallCollideDamageBase::DoDamage(BaseMonster* monster) {
    // Rounded down twice: basic damage 5 with multiplier 0.5 gives 7, and ratio 2 makes that 14,
    // not 15.
    const int damage = whole::ScaleDown(_damageRatio, GetDamage());
    monster->Damage(damage, _damageType);
    ComboSystem::Instance()->AddCombo(
        static_cast<int>(GetSpecialAttribute(BallSpecialAttribute::Field::ComboMultiply)) + 1);
}

void BallCollideDamageBase::DoDamageByIndex(int x, int y) {
    if (x < 0 || y < 0 || x >= GameData::MonsterXCount || y >= GameData::MonsterYCount) return;
    BaseMonster* piece = GameData::GetCell({x, y});
    if (piece != nullptr && !piece->isPlaceHolder()) DoDamage(piece);
}

}  // namespace zumzum
