#pragma once
// The reason of an economy change; analytics send the member name.
#include <string_view>

namespace zumzum {

enum class ChangeType {
    UnKnown = -1,
    GM = 0,
    LevelWin = 1,
    Stores = 2,
    Review = 3,
    EntryLevel = 4,
    QuitLevel = 5,
    Box = 6,
    Talent = 7,
    UpgradeEquip = 8,
    BreakDownEquip = 9,
    Combine = 10,
    UnEquip = 11,
    Equip = 12,
    Nature = 13,
    PowerByg = 14,
    AdBuy = 15,
    AgainSelectSkill = 16,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(ChangeType value);

}  // namespace zumzum
