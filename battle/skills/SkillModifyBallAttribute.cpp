/*
 * Hands the skill's damage type, field and value to the shared BallSystem's special attributes.
 */
#include "battle/skills/SkillModifyBallAttribute.h"

#include "battle/balls/BallSystem.h"

namespace zumzum {

void SkillModifyBallAttribute::DoEffect() {
    BallSystem::Instance()->SpecialAttribute().ModifyAddAttribute(_damageType, _field, _value);
}

}  // namespace zumzum
