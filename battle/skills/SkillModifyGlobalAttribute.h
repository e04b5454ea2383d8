#pragma once
// Raises one of the battle-wide damage multipliers.
#include "battle/skills/GlobalAttributeField.h"
#include "battle/skills/SkillBase.h"

namespace zumzum {

class SkillModifyGlobalAttribute : public SkillBase {
  public:
    SkillModifyGlobalAttribute(int id, GlobalAttributeField field, float value)
        : SkillBase(id), _field(field), _value(value) {}
    void DoEffect() override;

  private:
    GlobalAttributeField _field;
    float _value;
};

}  // namespace zumzum
