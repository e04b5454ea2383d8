#pragma once
// Sort keys of the equipment page's bag list.
#include <string_view>

namespace zumzum {

enum class EquipSort {
    Position = 0,
    Level = 1,
    Quality = 2,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(EquipSort value);

}  // namespace zumzum
