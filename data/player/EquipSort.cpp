/*
 * Turns a bag sort key into its name through a switch with one case per key.
 */
#include "data/player/EquipSort.h"

namespace zumzum {

std::string_view ToString(EquipSort value) {
    switch (value) {
        case EquipSort::Position:
            return "Position";
        case EquipSort::Level:
            return "Level";
        case EquipSort::Quality:
            return "Quality";
    }
    return {};
}

}  // namespace zumzum
