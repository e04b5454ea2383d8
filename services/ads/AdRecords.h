#pragma once
// The analytics records of a rewarded ad: the economy ones (to analytics and attribution, then a developer
// line) with the ad type and reason of the player data, and the placement ones (to analytics only).
#include <string_view>

#include "services/analytics/REWARD_PLACE.h"

namespace zumzum {

class AdRecords {
  public:
    AdRecords() = delete;

    /// "Ads_Click", "Ads_Suc" or "Ads_Fail": adType, reason, isNew, Level_ID.
    static void Economy(std::string_view name);
    /// "Ads_Click": AdsType, OpenUI; keeps the placement as the last one clicked.
    static void Click(REWARD_PLACE place);
    /// "Ads_Return": AdsContent "AF", AdsType, OpenUI; then the user property "AdsNum" is added 1.
    static void Return(REWARD_PLACE place);
};

}  // namespace zumzum
