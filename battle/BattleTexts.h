#pragma once
// The battle's own texts, byte for byte.
#include <string_view>

namespace zumzum::BattleTexts {

/// Followed by the stage number.
inline constexpr std::string_view kStageMissing = "关卡不存在 : ";
inline constexpr std::string_view kBossNextLayer = "下一层出boss!!!";
inline constexpr std::string_view kSpawnCellTaken = "出生点有怪，不出怪";
/// Followed by the bullet id.
inline constexpr std::string_view kNoBulletPool = "怪物子弹对象池中不存在此子弹ID : ";
inline constexpr std::string_view kBossLabel = "Boss";
/// Followed by the buff id.
inline constexpr std::string_view kBuffLimitZero = "可挂载数量不能为0 ： ";

}  // namespace zumzum::BattleTexts
