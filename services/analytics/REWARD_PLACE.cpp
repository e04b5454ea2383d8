/*
 * Maps ad placements to the texts that are reported for them, by table for rewarded ads and by
 * switch for interstitials.
 */
#include "services/analytics/REWARD_PLACE.h"

#include <array>

namespace zumzum {

std::string_view ToString(REWARD_PLACE value) {
    // Indexed by the enumerator's number, so the order must follow the enumeration: AdEnergy = 7
    // reads kNames[7]. A new member needs a new entry and a larger size.
    static constexpr std::array<std::string_view, 16> kNames = {
        "None",         "AdRevive",      "AdHint",           "AdBack",           "AdRefresh",  "AdFreeze",
        "AdMagnet",     "AdEnergy",      "AdLevelBoxDouble", "AdModelBoxDouble", "AdGiveCoin", "AdLuckNum",
        "AdStarDouble", "AdGameBooster", "AdPower",          "AdSelectSkill",
    };
    // A negative value turns into a very large unsigned index, so the one bound check covers both
    // ends.
    const auto index = static_cast<std::size_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::string_view ToString(INTER_PLACE value) {
    switch (value) {
        case INTER_PLACE::AdInterstitial:
            return "AdInterstitial";
        case INTER_PLACE::AdGameInterstitial:
            return "AdGameInterstitial";
    }
    return {};
}

}  // namespace zumzum
