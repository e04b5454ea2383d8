/*
 * Names a combine rule; a number cast from a table row may match no member and gives an empty
 * view.
 */
#include "data/tables/EquipCombineType.h"

namespace zumzum {

std::string_view ToString(EquipCombineType value) {
    switch (value) {
        case EquipCombineType::SameType:
            return "SameType";
        case EquipCombineType::SameEquip:
            return "SameEquip";
    }
    return {};
}

}  // namespace zumzum
