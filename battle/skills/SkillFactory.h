#pragma once
// Turns a skill row's type and parameters into its skill.
#include <memory>
#include <vector>

#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillTypeEnum.h"

namespace zumzum {

class SkillFactory {
  public:
    /// The skill of that type; null, with one logged line, for a type outside 1..6 or a parameter list
    /// shorter than the type reads.
    static std::unique_ptr<SkillBase> CreateSkill(int id, SkillTypeEnum typeEnum,
                                                  const std::vector<float>& paramList);
};

}  // namespace zumzum
