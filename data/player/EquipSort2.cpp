/*
 * Turns a combine-list sort key into its name; a new key needs its own case here to get a text.
 */
#include "data/player/EquipSort2.h"

namespace zumzum {

std::string_view ToString(EquipSort2 value) {
    switch (value) {
        case EquipSort2::Default:
            return "Default";
        case EquipSort2::Position:
            return "Position";
        case EquipSort2::Level:
            return "Level";
        case EquipSort2::Quality:
            return "Quality";
    }
    return {};
}

}  // namespace zumzum
