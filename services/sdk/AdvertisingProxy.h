#pragma once
// The ads bridge: readiness and shows of rewarded and interstitial ads, banners, and the SDK's answers heard
// by the host object "AdvertisingProxy". Show and close slots hold one handler each and are cleared after
// a call; loaded and impression listeners are lists that only grow. The slots live with the engine.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/core/Ref.h"

namespace zumzum {

/// An ad's close message.
struct AdResponseConfig {
    std::string Placement, Status, Mediation;
    /// Null for a text that is not a JSON object; missing or non-text keys read as empty.
    static std::optional<AdResponseConfig> Parse(const std::string& text);
};

class AdvertisingProxy final : public engine::AndroidMessageReceiver {
  public:
    static constexpr const char* kClassName = "com.ostrabel.sdk.ads.common.AdvertisingProxy";
    static constexpr const char* kHostName = "AdvertisingProxy";
    /// What a handler hears when its request was replaced or its close message cannot be read.
    static constexpr const char* kDropped = "fail";

    using Handler = std::function<void(const std::string&)>;

    static inline engine::Ref<AdvertisingProxy> _instance;
    static AdvertisingProxy* Instance() { return _instance.Get(); }

    /// Creates the host object (one at most), then "initialize"(init parameters, adsNative). False (the
    /// settings error told, no host, no call) when the backend's settings object is missing.
    static bool Initialize(std::string_view adsNative);
    /// The init parameters as JSON text: "Admob" sends its android AppID, RewardUnitID, InterstitialID and
    /// BannerID, "Ironsource" its android AppID, any other backend "{}"; null without the settings object.
    static std::optional<std::string> GetInitParams(std::string_view adsNative);

    /// Keeps callfunc as the reward close handler, then "showRewardAds"(placement). A handler still pending
    /// hears kDropped first, so no caller is left waiting.
    static void ShowRewardAds(Handler callfunc, std::string_view placement);
    static bool IsReadyRewardAd();
    static void ShowInterstitialAds(Handler callfunc, std::string_view placement);
    static bool IsReadyInterstitial();
    static void ShowBanner();
    static void HideBanner();
    static void RegisterRewardListener(Handler onLoaded, Handler onImpression);
    static void RegisterInterstitialListener(Handler onLoaded, Handler onImpression);
    static void RegisterBannerListener(Handler onLoaded, Handler onImpression);

    /// OnRewardAd*, OnInterstitialAd* (Loaded, Show, Close, Impression), OnBannerLoaded, OnBannerImpression.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

}  // namespace zumzum
