#pragma once
// The direction of the gesture in progress on the home screen.
#include <string_view>

namespace zumzum {

enum class HomeMoveType1 {
    All = 0,
    Horizontal = 1,
    Vertical = 2,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(HomeMoveType1 value);

}  // namespace zumzum
