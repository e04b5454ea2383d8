/*
 * Names an equipment type. The values start at 1, so type 0, which an item keeps when its base row
 * is missing, gives an empty view.
 */
#include "data/tables/EquitType.h"

namespace zumzum {

std::string_view ToString(EquitType value) {
    switch (value) {
        case EquitType::Weapon:
            return "Weapon";
        case EquitType::Ring:
            return "Ring";
        case EquitType::Bracer:
            return "Bracer";
        case EquitType::Cap:
            return "Cap";
        case EquitType::Clothing:
            return "Clothing";
        case EquitType::Shoe:
            return "Shoe";
    }
    return {};
}

}  // namespace zumzum
