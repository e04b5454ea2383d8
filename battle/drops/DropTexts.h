#pragma once
// The stage drop log's texts, byte for byte.
#include <string_view>

namespace zumzum::drop_texts {

/// "Stage over, diamonds dropped: ", then " gold dropped: ".
inline constexpr std::string_view kStageOverDiamond = "关卡结束 掉落钻石：  ";
inline constexpr std::string_view kStageOverGold = " 掉落金币 ： ";
/// "Dropped scroll id: ".
inline constexpr std::string_view kDroppedScroll = "掉落卷轴ID : ";
/// "Dropped equipment id: ".
inline constexpr std::string_view kDroppedEquip = "掉落装备ID  : ";

}  // namespace zumzum::drop_texts
