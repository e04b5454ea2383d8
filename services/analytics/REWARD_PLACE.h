#pragma once
// Where a rewarded or an interstitial ad is shown; the SDK and analytics receive the member name.
#include <string_view>

namespace zumzum {

enum class REWARD_PLACE {
    None = 0,
    AdRevive = 1,
    AdHint = 2,
    AdBack = 3,
    AdRefresh = 4,
    AdFreeze = 5,
    AdMagnet = 6,
    AdEnergy = 7,
    AdLevelBoxDouble = 8,
    AdModelBoxDouble = 9,
    AdGiveCoin = 10,
    AdLuckNum = 11,
    AdStarDouble = 12,
    AdGameBooster = 13,
    AdPower = 14,
    AdSelectSkill = 15,
};

enum class INTER_PLACE {
    AdInterstitial = 0,
    AdGameInterstitial = 1,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(REWARD_PLACE value);
std::string_view ToString(INTER_PLACE value);

}  // namespace zumzum
