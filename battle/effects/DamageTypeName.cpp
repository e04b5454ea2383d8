/*
 * Maps the damage types listed in the switch to fixed texts, returned as views of string literals
 * that live as long as the program.
 */
#include "battle/effects/DamageTypeName.h"

namespace zumzum {

std::string_view DamageTypeName(DamageType type) {
    switch (type) {
        case DamageType::Common: return "Common";
        case DamageType::Fire: return "Fire";
        case DamageType::Water: return "Water";
        case DamageType::Thunder: return "Thunder";
        case DamageType::Copy: return "Copy";
        case DamageType::Shock: return "Shock";
        case DamageType::Light: return "Light";
        case DamageType::Bomb: return "Bomb";
        case DamageType::Elasticity: return "Elasticity";
    }
    // Reached only by a value that no case matches.
    return "";
}

}  // namespace zumzum
