#pragma once
// The ad manager over the ads bridge: readiness and the rewarded show, each with its trace line in the
// engine log. A plain object kept for the run (AdManager::I()).
#include <string_view>

#include "services/ads/AdsBridge.h"
#include "services/ads/REWARD_PLACE.h"

namespace zumzum {

class AdManager {
  public:
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    /// The one manager, created on first use.
    static AdManager& I();

    /// A rewarded ad is ready now.
    bool bRewardedVideoOk() const;
    /// Shows a rewarded ad when one is ready; otherwise nothing happens and endcall is never called.
    void ShowRewardedVideo(AdsBridge::CloseHandler endcall, REWARD_PLACE placement);

  private:
    AdManager() = default;
    static void Trace(std::string_view operation);
};

}  // namespace zumzum
