#pragma once
// How a behaviour-tree value is compared with its target.
#include <string_view>

namespace zumzum {

enum class CompareType {
    Greater = 0,
    Less = 1,
    Equal = 2,
    GreaterEqual = 3,
    LessEqual = 4,
    NotEqual = 5,
};

/// The member's name.
std::string_view ToString(CompareType type);

}  // namespace zumzum
