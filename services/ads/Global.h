#pragma once
// The game's entries for ads: the rewarded video, interstitials and banners.
#include <functional>
#include <string>

#include "services/analytics/REWARD_PLACE.h"

namespace zumzum {

class Global {
  public:
    Global() = delete;

    using RewardCallback = std::function<void(const std::string& result)>;

    /// Counts the click, then shows a rewarded ad at place. callback hears exactly one answer: "fail" at
    /// once when no ad is ready (readiness is asked once, so an ad that becomes ready meanwhile changes
    /// nothing), otherwise the status of the ad's close message ("succ" when the reward was earned), or
    /// "fail" when a later request replaced this one before its ad closed. Callers set Data.m_reason first
    /// when they have a reason.
    static void ShowRewardedVideo(RewardCallback callback, REWARD_PLACE place);

    /// Keeps the placement for analytics and shows an interstitial; callback (optional) hears the close
    /// status, or "fail" at once when none is ready, after the engine-log line "ShowInterstitial info:".
    static void ShowInterstitial(RewardCallback callback, INTER_PLACE place);
    /// ShowInterstitial at AdInterstitial (level, pause, next) or AdGameInterstitial (in game).
    static void ShowLvInterstitial(RewardCallback callback);
    static void ShowPauseInterstitial(RewardCallback callback);
    static void ShowNextInterstitial(RewardCallback callback);
    static void ShowInGameInterstitial(RewardCallback callback);
    static void ShowBanner();
    static void HideBanner();

    static constexpr std::string_view kFail = "fail";
    static constexpr std::string_view kSucc = "succ";
};

}  // namespace zumzum
