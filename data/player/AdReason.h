#pragma once
// Why a rewarded ad is watched; analytics send the member name.
#include <string_view>

namespace zumzum {

enum class AdReason {
    BuyPower = 0,
    Resurgence = 1,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(AdReason value);

}  // namespace zumzum
