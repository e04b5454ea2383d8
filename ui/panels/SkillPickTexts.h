#pragma once
// The skill pick's own texts, byte for byte.
#include <string_view>

namespace zumzum::SkillPickTexts {

/// Followed by the skill's name.
inline constexpr std::string_view kSkillChosen = "选择技能： ";

}  // namespace zumzum::SkillPickTexts
