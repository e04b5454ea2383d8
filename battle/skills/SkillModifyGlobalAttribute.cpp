/*
 * Adds the skill's value to its field in the shared SkillSystem's sums.
 */
#include "battle/skills/SkillModifyGlobalAttribute.h"

#include "battle/skills/SkillSystem.h"

namespace zumzum {

void SkillModifyGlobalAttribute::DoEffect() {
    SkillSystem::Instance()->ModifyGlobalAttribute(_field, _value);
}

}  // namespace zumzum
