#pragma once
// The desktop stand-in of the ads SDK class, in test mode: rewarded and interstitial ads show as a test ad
// over the window, impressions carry a small test revenue, banners only report. Its script says whether an
// ad is ready and how a show ends.
#include <string>

#include "engine/android/AndroidSingletonClass.h"
#include "services/sdk/desktop/DesktopSdkScript.h"

namespace zumzum {

class DesktopAdvertising final : public engine::AndroidSingletonClass {
  public:
    static constexpr const char* kMediation = "DesktopStandIn";
    /// The test revenue of one impression, in micro units of kCurrency.
    static constexpr double kTestRevenueMicros = 12000;
    static constexpr const char* kCurrency = "USD";

    explicit DesktopAdvertising(DesktopSdkScript script);

  private:
    enum class Format { Reward, Interstitial };
    bool Ready() const;
    void Show(Format format, const std::string& placement);
    void Closed(Format format, const std::string& placement, const std::string& status);
    /// An impression record as the SDK reports it.
    static std::string Impression(const char* adsType, const std::string& unit, const std::string& placement);

    DesktopSdkScript m_script;
    std::string m_rewardUnit, m_interstitialUnit, m_bannerUnit;
    bool m_bannerShown = false;
};

}  // namespace zumzum
