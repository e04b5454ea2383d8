#pragma once
// The combine rule of an equipment quality: which items may serve as its combine material.
#include <string_view>

namespace zumzum {

enum class EquipCombineType {
    /// Material of the same equipment type.
    SameType = 0,
    /// Material of the same base item.
    SameEquip = 1,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(EquipCombineType value);

}  // namespace zumzum
