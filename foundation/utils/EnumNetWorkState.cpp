/*
 * Maps a network state to its enumerator's spelling as a view of a string literal, or to an empty
 * view for a value outside the enumeration.
 */
#include "foundation/utils/EnumNetWorkState.h"

namespace zumzum {

std::string_view ToString(EnumNetWorkState state) {
    switch (state) {
        case EnumNetWorkState::None:
            return "None";
        case EnumNetWorkState::No:
            return "No";
        case EnumNetWorkState::Wif:
            return "Wif";
        case EnumNetWorkState::Mobile:
            return "Mobile";
    }
    return {};
}

}  // namespace zumzum
