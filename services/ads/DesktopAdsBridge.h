#pragma once
// The bridge of a build without an ads SDK: no ad is ever ready, so every rewarded request is refused at
// once ("fail") by the facade.
#include "services/ads/AdsBridge.h"

namespace zumzum {

class DesktopAdsBridge final : public AdsBridge {
  public:
    bool IsReadyRewardAd() const override { return false; }
    /// Never called while nothing is ready; drops the handler if it is.
    void ShowRewardAds(CloseHandler onClose, std::string_view placement) override;
};

}  // namespace zumzum
