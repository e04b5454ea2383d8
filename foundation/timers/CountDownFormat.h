#pragma once
// The text form of a countdown label.
#include <string_view>

namespace zumzum {

enum class CountDownFormat {
    M_S = 0,
    H_M_S = 1,
    D_H_M_S = 2,
};

/// The member's name; empty for a value outside the enum.
std::string_view ToString(CountDownFormat format);

}  // namespace zumzum
