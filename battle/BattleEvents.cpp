/*
 * Spells a revive kind as its member's name, or as empty text for any other value.
 */
#include "battle/BattleEvents.h"

namespace zumzum {

std::string_view ToString(eResurgenceType type) {
    switch (type) {
        case eResurgenceType::eVideo:
            return "eVideo";
        case eResurgenceType::eDiamond:
            return "eDiamond";
    }
    return "";
}

}  // namespace zumzum
