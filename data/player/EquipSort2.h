#pragma once
// Sort keys of the combine screen's list of every owned item.
#include <string_view>

namespace zumzum {

enum class EquipSort2 {
    Default = 0,
    Position = 1,
    Level = 2,
    Quality = 3,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(EquipSort2 value);

}  // namespace zumzum
