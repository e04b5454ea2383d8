/*
 * Turns an award kind into its member name. AwardInfo::type casts a row id without a range check,
 * so a value may match no case: id 3 gives "Power", while id 12 falls through the switch to the
 * empty view.
 */
#include "data/tables/AwardType.h"

namespace zumzum {

std::string_view ToString(AwardType value) {
    switch (value) {
        case AwardType::Gold:
            return "Gold";
        case AwardType::Diamond:
            return "Diamond";
        case AwardType::Power:
            return "Power";
        case AwardType::Stone:
            return "Stone";
        case AwardType::Scroll01:
            return "Scroll01";
        case AwardType::Scroll02:
            return "Scroll02";
        case AwardType::Scroll03:
            return "Scroll03";
        case AwardType::Scroll04:
            return "Scroll04";
        case AwardType::Scroll05:
            return "Scroll05";
        case AwardType::Scroll06:
            return "Scroll06";
        case AwardType::Exp:
            return "Exp";
    }
    return {};
}

}  // namespace zumzum
