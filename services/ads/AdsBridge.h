#pragma once
// The ads SDK as the game sees it: whether a rewarded ad is ready, and showing one with a handler for its
// close message. The bridge keeps at most one pending close handler: a second show before the first ad
// closes drops the first handler. The live bridge is AdsBridge::Current(); the desktop build has no ads
// SDK, so its default bridge never has an ad ready.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zumzum {

class AdsBridge {
  public:
    /// Receives the close message's status ("succ" when the reward was earned).
    using CloseHandler = std::function<void(const std::string& status)>;

    virtual ~AdsBridge() = default;

    virtual bool IsReadyRewardAd() const = 0;
    /// Shows a rewarded ad at the placement (a member name); onClose runs once when it closes.
    virtual void ShowRewardAds(CloseHandler onClose, std::string_view placement) = 0;

    /// The bridge in use; the desktop one until another is installed.
    static AdsBridge& Current();
    /// Installs a bridge (owned from now on); null goes back to the desktop one.
    static void Install(std::unique_ptr<AdsBridge> bridge);
};

}  // namespace zumzum
