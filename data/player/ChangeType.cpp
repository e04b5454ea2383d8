/*
 * Turns the reason of an economy change into the text that analytics records carry, through one
 * switch over the enumeration that allocates nothing.
 */
#include "data/player/ChangeType.h"

namespace zumzum {

// The views point at string literals, so a record that is sent later may keep them. The switch has
// no default, which lets a compiler warn when a new enumerator has no case here.
std::string_view ToString(ChangeType value) {
    switch (value) {
        case ChangeType::UnKnown:
            return "UnKnown";
        case ChangeType::GM:
            return "GM";
        case ChangeType::LevelWin:
            return "LevelWin";
        case ChangeType::Stores:
            return "Stores";
        case ChangeType::Review:
            return "Review";
        case ChangeType::EntryLevel:
            return "EntryLevel";
        case ChangeType::QuitLevel:
            return "QuitLevel";
        case ChangeType::Box:
            return "Box";
        case ChangeType::Talent:
            return "Talent";
        case ChangeType::UpgradeEquip:
            return "UpgradeEquip";
        case ChangeType::BreakDownEquip:
            return "BreakDownEquip";
        case ChangeType::Combine:
            return "Combine";
        case ChangeType::UnEquip:
            return "UnEquip";
        case ChangeType::Equip:
            return "Equip";
        case ChangeType::Nature:
            return "Nature";
        case ChangeType::PowerByg:
            return "PowerByg";
        case ChangeType::AdBuy:
            return "AdBuy";
        case ChangeType::AgainSelectSkill:
            return "AgainSelectSkill";
    }
    // Reached for a number such as 17; the view's data() is then null.
    return {};
}

}  // namespace zumzum
