/*
 * Maps each gesture direction to its member name through a switch, with an empty view for other
 * values.
 */
#include "data/player/HomeMoveType1.h"

namespace zumzum {

std::string_view ToString(HomeMoveType1 value) {
    switch (value) {
        case HomeMoveType1::All:
            return "All";
        case HomeMoveType1::Horizontal:
            return "Horizontal";
        case HomeMoveType1::Vertical:
            return "Vertical";
    }
    return {};
}

}  // namespace zumzum
