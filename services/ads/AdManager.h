#pragma once
// The ad manager over the ads bridge: readiness, rewarded and interstitial shows, banners, each with its
// trace line in the engine log, and the impression listeners that turn a rewarded impression into its
// revenue record. A plain object kept for the run (AdManager::I()).
#include <functional>
#include <string>
#include <string_view>

#include "services/analytics/REWARD_PLACE.h"

namespace zumzum {

class AdManager {
  public:
    using Handler = std::function<void(const std::string& result)>;

    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    /// The one manager, created on first use.
    static AdManager& I();
    /// Registers the loaded and impression listeners on the ads bridge; false (an error line) while the
    /// bridge has not been started.
    static bool Initialize();

    /// A rewarded / interstitial ad is ready now.
    bool bRewardedVideoOk() const;
    bool bInterstitialAdOk() const;
    /// Shows a rewarded ad when one is ready and answers true; endcall hears the close status. Not ready:
    /// false, and endcall is never called (the caller answers).
    bool ShowRewardedVideo(Handler endcall, REWARD_PLACE placement);
    /// Shows an interstitial when one is ready; callback hears the close status, or "fail" at once when none
    /// is ready.
    void ShowInterstitial(Handler callback, INTER_PLACE placement);
    void ShowBanner();
    void HideBanner();

  private:
    AdManager() = default;
    static void Trace(std::string_view operation);
};

}  // namespace zumzum
