#pragma once
// The board pieces' own texts, byte for byte.
#include <string_view>

namespace zumzum::MonsterTexts {

inline constexpr std::string_view kAttackMoment = "攻击事件点触发";
inline constexpr std::string_view kDoubleShot = "远程双发";
inline constexpr std::string_view kSummon = "召唤小怪";
/// Followed by the id.
inline constexpr std::string_view kDeathSpawnMissing = "Death Event Monster Info is null !!  ID : ";
/// Followed by the cell.
inline constexpr std::string_view kCandidateRemoved = "删除随机位置： ";
inline constexpr std::string_view kNoPlaceLeft = "没有位置创建怪物了！！！！！！！！";
/// Followed by the cell.
inline constexpr std::string_view kDeathSpawnCell = "死亡事件创建小怪的位置： ";

}  // namespace zumzum::MonsterTexts
