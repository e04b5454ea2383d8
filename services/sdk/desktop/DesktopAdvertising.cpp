/*
 * Answers the game's ad calls on desktop by sending the ads host object the messages a real show
 * would bring. The constructor binds each method name to a handler, and each handler checks its
 * arguments before it does anything else. A show goes through Show, which either ends at once in
 * Closed or opens the shared test ad, whose callback leads to Closed later. Closed then announces
 * the next ad if one is ready. The script and the unit IDs stored by "initialize" are the state
 * the handlers share.
 */
#include "services/sdk/desktop/DesktopAdvertising.h"

#include <nlohmann/json.hpp>

#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/SdkAnswer.h"
#include "services/sdk/desktop/DesktopStandIn.h"
#include "services/sdk/desktop/DesktopTestAd.h"

namespace zumzum {
namespace {
using Args = engine::AndroidArgs;
using Json = nlohmann::ordered_json;
constexpr const char* kHost = AdvertisingProxy::kHostName;
constexpr const char* kNotShown = "fail";

// The start of the host's method names, completed by the callers: "OnRewardAd" plus "Close" gives
// "OnRewardAdClose". A change here must still match the names spelled out in "initialize".
const char* Prefix(bool reward) {
    return reward ? "OnRewardAd" : "OnInterstitialAd";
}

}  // namespace

DesktopAdvertising::DesktopAdvertising(DesktopSdkScript script)
    : AndroidSingletonClass(AdvertisingProxy::kClassName), m_script(std::move(script)) {
    // The second argument is counted but never read. When the first yields no settings object, the
    // units are read from an empty one and the start still goes on.
    On("initialize", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 2, "initialize");
        const auto params = SdkAnswer::Object(DesktopStandIn::Arg<std::string>(args, 0, "initialize"));
        const nlohmann::json none = nlohmann::json::object();
        m_rewardUnit = SdkAnswer::Text(params.value_or(none), "RewardUnitID");
        m_interstitialUnit = SdkAnswer::Text(params.value_or(none), "InterstitialID");
        m_bannerUnit = SdkAnswer::Text(params.value_or(none), "BannerID");
        // A script of Fail counts as ready here, so both ads are announced and only their show
        // fails. With NotReady neither message is sent.
        if (Ready()) {
            DesktopStandIn::Answer(kHost, "OnRewardAdLoaded", m_rewardUnit);
            DesktopStandIn::Answer(kHost, "OnInterstitialAdLoaded", m_interstitialUnit);
        }
        return {};
    });
    On("isReadyRewardAd", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 0, "isReadyRewardAd");
        return Ready();
    });
    On("isReadyInterstitial", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 0, "isReadyInterstitial");
        return Ready();
    });
    On("showRewardAds", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 1, "showRewardAds");
        Show(Format::Reward, DesktopStandIn::Arg<std::string>(args, 0, "showRewardAds"));
        return {};
    });
    On("showInterstitialAds", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 1, "showInterstitialAds");
        Show(Format::Interstitial, DesktopStandIn::Arg<std::string>(args, 0, "showInterstitialAds"));
        return {};
    });
    On("showBanner", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 0, "showBanner");
        // A second call before "hideBanner" answers nothing, so one showing reports one load and
        // one impression. With NotReady the flag stays false. Fail does not hold a banner back.
        if (m_bannerShown || m_script.ads == DesktopSdkScript::Ads::NotReady) return {};
        m_bannerShown = true;
        DesktopStandIn::Answer(kHost, "OnBannerLoaded", m_bannerUnit);
        DesktopStandIn::Answer(kHost, "OnBannerImpression", Impression("Banner", m_bannerUnit, ""));
        return {};
    });
    On("hideBanner", [this](const Args& args) -> engine::AndroidValue {
        DesktopStandIn::Count(args, 0, "hideBanner");
        m_bannerShown = false;
        return {};
    });
}

// One test ad serves both formats, so while either is open neither is ready.
bool DesktopAdvertising::Ready() const {
    return m_script.ads != DesktopSdkScript::Ads::NotReady && !DesktopTestAd::IsOpen();
}

void DesktopAdvertising::Show(Format format, const std::string& placement) {
    const bool reward = format == Format::Reward;
    // A refused show still sends the close message, so a caller waiting for the end of its ad gets
    // one, with the status "fail". This also covers a show asked for while another ad is open.
    if (!Ready() || m_script.ads == DesktopSdkScript::Ads::Fail) {
        Closed(format, placement, kNotShown);
        return;
    }
    DesktopTestAd::Open(
        {.title = reward ? "TEST AD" : "TEST INTERSTITIAL",
         .placement = placement,
         .countdownSeconds = m_script.countdownSeconds,
         .autoCloseSeconds = m_script.autoCloseSeconds.value_or(-1),
         // The class may be replaced while its ad shows; the old one's answer is then dropped.
         .onClosed = [self = weak_from_this(), format, placement](bool watched) {
             // The lock keeps this object alive until Closed returns. The cast fits because the
             // weak pointer was taken from this very object.
             auto held = std::static_pointer_cast<DesktopAdvertising>(self.lock());
             if (held) held->Closed(format, placement, watched ? held->m_script.closeStatus : kNotShown);
         }});
    DesktopStandIn::Answer(kHost, std::string(Prefix(reward)) + "Show", placement);
    DesktopStandIn::Answer(kHost, std::string(Prefix(reward)) + "Impression",
                           Impression(reward ? "Reward" : "Interstitial",
                                      reward ? m_rewardUnit : m_interstitialUnit, placement));
}

void DesktopAdvertising::Closed(Format format, const std::string& placement, const std::string& status) {
    const bool reward = format == Format::Reward;
    const Json response = {{"Placement", placement}, {"Status", status}, {"Mediation", kMediation}};
    DesktopStandIn::Answer(kHost, std::string(Prefix(reward)) + "Close", response.dump());
    // The test ad clears its open state before it calls back, so Ready() can be true here and the
    // next ad is announced. After a show refused because another ad is open, Ready() is still
    // false and no load is reported.
    if (Ready())
        DesktopStandIn::Answer(kHost, std::string(Prefix(reward)) + "Loaded",
                               reward ? m_rewardUnit : m_interstitialUnit);
}

// The ordered Json keeps the fields in the order written here. The value is in micro units: 12000
// stands for 0.012 of the currency. A banner passes an empty placement.
std::string DesktopAdvertising::Impression(const char* adsType, const std::string& unit,
                                           const std::string& placement) {
    const Json impression = {{"AdsType", adsType},       {"Mediation", kMediation},
                             {"AdUnit", unit},           {"Value", kTestRevenueMicros},
                             {"Precision", "estimated"}, {"Placement", placement},
                             {"CurrencyCode", kCurrency}};
    return impression.dump();
}

}  // namespace zumzum
