#pragma once
// The kind of ad being shown; analytics send the member name.
#include <string_view>

namespace zumzum {

enum class AdType {
    Banner = 0,
    Intersitial = 1,
    Reward = 2,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(AdType value);

}  // namespace zumzum
