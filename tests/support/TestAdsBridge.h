#pragma once
// An ads bridge a test scripts: whether an ad is ready, what was shown, and the close message it answers
// with. Like the SDK's bridge it keeps one pending close handler. Installed for the scope's lifetime.
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdsBridge.h"

namespace zumzum::test {

class TestAdsBridge final : public AdsBridge {
  public:
    bool IsReadyRewardAd() const override { return ready; }
    void ShowRewardAds(CloseHandler onClose, std::string_view placement) override {
        shown.emplace_back(placement);
        pending = std::move(onClose);
    }
    /// Delivers the close message to the pending handler, if any; true when one was pending.
    bool Close(const std::string& status) {
        if (!pending) return false;
        CloseHandler handler = std::move(pending);
        pending = nullptr;
        handler(status);
        return true;
    }

    bool ready = false;
    std::vector<std::string> shown;
    CloseHandler pending;
};

/// Installs a TestAdsBridge and puts the desktop bridge back at the end.
class TestAdsScope {
  public:
    TestAdsScope() {
        auto bridge = std::make_unique<TestAdsBridge>();
        m_bridge = bridge.get();
        AdsBridge::Install(std::move(bridge));
    }
    ~TestAdsScope() { AdsBridge::Install(nullptr); }
    TestAdsScope(const TestAdsScope&) = delete;
    TestAdsScope& operator=(const TestAdsScope&) = delete;

    TestAdsBridge* operator->() const { return m_bridge; }
    TestAdsBridge& Bridge() const { return *m_bridge; }

  private:
    TestAdsBridge* m_bridge;
};

}  // namespace zumzum::test
