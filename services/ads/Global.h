#pragma once
// The game's one entry for rewarded ads.
#include <functional>
#include <string>

#include "services/ads/REWARD_PLACE.h"

namespace zumzum {

class Global {
  public:
    Global() = delete;

    using RewardCallback = std::function<void(const std::string& result)>;

    /// Counts the click, then shows a rewarded ad at place. callback receives "fail" at once when no ad is
    /// ready, otherwise the status of the ad's close message ("succ" when the reward was earned); it is not
    /// called when the ad stops being ready before the show, or when a later request replaces this one.
    /// Callers set Data.m_reason first when they have a reason.
    static void ShowRewardedVideo(RewardCallback callback, REWARD_PLACE place);

    static constexpr std::string_view kFail = "fail";
    static constexpr std::string_view kSucc = "succ";
};

}  // namespace zumzum
