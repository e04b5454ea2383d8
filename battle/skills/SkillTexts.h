#pragma once
// The skill subsystem's own texts, byte for byte.
#include <string_view>

namespace zumzum::SkillTexts {

/// Followed by the skill id.
inline constexpr std::string_view kSkillAdded = "添加技能： ";
inline constexpr std::string_view kTurnAttributeTriggered = "触发回合属性";

}  // namespace zumzum::SkillTexts
