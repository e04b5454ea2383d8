#pragma once
// The kind of reward an award line grants: the m_Id of its Award row.
#include <string_view>

namespace zumzum {

enum class AwardType {
    Gold = 1,
    Diamond = 2,
    Power = 3,
    Stone = 4,
    Scroll01 = 5,
    Scroll02 = 6,
    Scroll03 = 7,
    Scroll04 = 8,
    Scroll05 = 9,
    Scroll06 = 10,
    Exp = 11,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(AwardType value);

}  // namespace zumzum
