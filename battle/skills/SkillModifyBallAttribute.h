#pragma once
// Raises one ball ability for every ball component of a damage type.
#include "battle/balls/BallSpecialAttribute.h"
#include "battle/skills/DamageType.h"
#include "battle/skills/SkillBase.h"

namespace zumzum {

class SkillModifyBallAttribute : public SkillBase {
  public:
    SkillModifyBallAttribute(int id, DamageType damageType, BallSpecialAttribute::Field field, float value)
        : SkillBase(id), _damageType(damageType), _field(field), _value(value) {}
    void DoEffect() override;

  private:
    DamageType _damageType;
    BallSpecialAttribute::Field _field;
    float _value;
};

}  // namespace zumzum
