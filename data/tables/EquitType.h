#pragma once
// The equipment type of an item, which is also the worn slot it goes into (slot N holds type N).
#include <string_view>

namespace zumzum {

enum class EquitType {
    Weapon = 1,
    Ring = 2,
    Bracer = 3,
    Cap = 4,
    Clothing = 5,
    Shoe = 6,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(EquitType value);

}  // namespace zumzum
