/*
 * Puts a readiness check and a trace line in front of the static show calls of AdvertisingProxy,
 * and turns impression texts into analytics records. Initialize hands the proxy free functions, so
 * an impression needs no state from the manager. The two show calls refuse differently: a rewarded
 * request answers through its return value, an interstitial through its callback.
 */
#include "services/ads/AdManager.h"

#include "engine/core/Log.h"
#include "services/ads/AdImpressionData.h"
#include "services/analytics/LogEvent.h"
#include "services/sdk/AdvertisingProxy.h"

namespace zumzum {
namespace {

constexpr const char* kFail = "fail";

// Fills the first listener slot of each registration; readiness is asked at show time, so nothing
// has to be remembered from these messages.
void Ignore(const std::string&) {}

void OnRewardImpression(const std::string& text) {
    const std::optional<AdImpressionData> impression = AdImpressionData::Parse(text);
    if (!impression) {
        engine::Log::Error("SdkAdManager: a rewarded impression that is not a JSON object; not reported");
        return;
    }
    LogEvent::I().Ads_Suc(impression->Placement, impression->Mediation, impression->Precision,
                          impression->Value, impression->CurrencyCode);
}

// Interstitial and banner impressions are read and reported nowhere.
void OnOtherImpression(const std::string& text) {
    if (!AdImpressionData::Parse(text))
        engine::Log::Error("SdkAdManager: an impression that is not a JSON object");
}

}  // namespace

AdManager& AdManager::I() {
    static AdManager manager;
    return manager;
}

bool AdManager::Initialize() {
    I();
    // Registration happens just here, so listeners missed at this point stay unregistered until
    // Initialize is called again.
    if (AdvertisingProxy::Instance() == nullptr) {
        engine::Log::Error("SdkAdManager: the ads bridge is not started; no listener registered");
        return false;
    }
    AdvertisingProxy::RegisterRewardListener(&Ignore, &OnRewardImpression);
    AdvertisingProxy::RegisterInterstitialListener(&Ignore, &OnOtherImpression);
    AdvertisingProxy::RegisterBannerListener(&Ignore, &OnOtherImpression);
    return true;
}

bool AdManager::bRewardedVideoOk() const {
    return AdvertisingProxy::IsReadyRewardAd();
}

bool AdManager::bInterstitialAdOk() const {
    return AdvertisingProxy::IsReadyInterstitial();
}

bool AdManager::ShowRewardedVideo(Handler endcall, REWARD_PLACE placement) {
    Trace("ShowRewardedVideo");
    // The false makes Global::ShowRewardedVideo send its own "fail"; calling endcall here as well
    // would answer one request twice.
    if (!bRewardedVideoOk()) return false;
    AdvertisingProxy::ShowRewardAds(std::move(endcall), ToString(placement));
    return true;
}

void AdManager::ShowInterstitial(Handler callback, INTER_PLACE placement) {
    Trace("ShowInterstitial");
    if (!bInterstitialAdOk()) {
        // Calling an empty std::function throws std::bad_function_call, so a request without a
        // callback is tested first.
        if (callback) callback(kFail);
        return;
    }
    AdvertisingProxy::ShowInterstitialAds(std::move(callback), ToString(placement));
}

void AdManager::ShowBanner() {
    Trace("ShowBanner");
    AdvertisingProxy::ShowBanner();
}

void AdManager::HideBanner() {
    Trace("HideBanner");
    AdvertisingProxy::HideBanner();
}

void AdManager::Trace(std::string_view operation) {
    engine::Log::Info("<color=yellow>============> SdkAdManager: " + std::string(operation) + "</color>");
}

}  // namespace zumzum
