/*
 * Shows ads through a Java class and brings the SDK's answers back to C++ callbacks. A show call
 * parks its handler in the slot of its format and then calls the SDK; the answer arrives later in
 * ReceiveMessage, which picks the format and event from the method name. A close answers the one
 * parked handler and empties the slot, while loaded and impression messages go to every registered
 * listener. Rewarded and interstitial ads have separate slots, so one of each can be pending
 * together.
 */
#include "services/sdk/AdvertisingProxy.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Engine.h"
#include "services/sdk/SdkAnswer.h"
#include "services/sdk/SdkBridge.h"
#include "services/sdk/SdkSettings.h"

namespace zumzum {
namespace {
using Handler = AdvertisingProxy::Handler;

// The class is bound on the first call and reused afterwards, so nothing touches Java during
// static initialisation.
const engine::AndroidJavaClass& Bound() {
    static const engine::AndroidJavaClass bound(AdvertisingProxy::kClassName);
    return bound;
}

// The slots of one ad format.
struct FormatSlots {
    Handler close;
    std::vector<Handler> loaded, impression;
};

// Kept as an engine module, so the handlers are reached through the engine instance and not
// through a global of this file.
struct Slots final : engine::EngineModule {
    FormatSlots reward, interstitial, banner;
};

Slots& Held() {
    return engine::Engine::Get().Module<Slots>();
}

// Holds one waiting handler per format. If show A is pending when show B arrives, A hears kDropped
// and B takes the slot, so A is not left without an answer.
void Keep(Handler& slot, Handler callfunc, std::string_view format) {
    if (Handler pending = std::exchange(slot, nullptr)) {
        engine::Log::Warning("AdvertisingProxy: a new " + std::string(format) +
                             " show replaces a pending one, which is answered " + AdvertisingProxy::kDropped);
        pending(AdvertisingProxy::kDropped);
    }
    slot = std::move(callfunc);
}

// Each handler is copied before its call, because a registration made inside it may reallocate the
// vector. The size is read again on every step, so a listener added during the walk also gets this
// text. Empty handlers are skipped.
void CallEach(const std::vector<Handler>& list, const std::string& text) {
    // By index: a listener may register another.
    for (size_t i = 0; i < list.size(); ++i)
        if (Handler listener = list[i]) listener(text);
}

void Close(FormatSlots& format, std::string_view method, const std::string& text) {
    // Emptied before the handler runs, so a handler that starts the next show finds a free slot
    // and its new handler is not wiped afterwards.
    Handler handler = std::exchange(format.close, nullptr);
    const std::optional<AdResponseConfig> response = AdResponseConfig::Parse(text);
    if (!handler) {
        engine::Log::Warning("AdvertisingProxy: " + std::string(method) +
                             " with no handler waiting; dropped");
        return;
    }
    // Text that cannot be parsed still ends the wait: the slot is already empty, so without this
    // answer the caller would never hear back.
    if (!response) {
        engine::Log::Error("AdvertisingProxy: " + std::string(method) +
                           " is not a JSON object; the caller hears " + AdvertisingProxy::kDropped);
        handler(AdvertisingProxy::kDropped);
        return;
    }
    // Only Status is handed on; Placement and Mediation are parsed but not passed to the handler.
    handler(response->Status);
}

// Adds to the earlier listeners and replaces none, so registering the same handler twice makes it
// run twice per event. An empty handler may be given for an event that is not wanted.
void Register(FormatSlots& format, Handler onLoaded, Handler onImpression) {
    format.loaded.push_back(std::move(onLoaded));
    format.impression.push_back(std::move(onImpression));
}

}  // namespace

std::optional<AdResponseConfig> AdResponseConfig::Parse(const std::string& text) {
    const std::optional<nlohmann::json> answer = SdkAnswer::Object(text);
    if (!answer) return std::nullopt;
    return AdResponseConfig{SdkAnswer::Text(*answer, "Placement"), SdkAnswer::Text(*answer, "Status"),
                            SdkAnswer::Text(*answer, "Mediation")};
}

bool AdvertisingProxy::Initialize(std::string_view adsNative) {
    // Read first, so missing settings end the call before a host is created or the SDK is started.
    const std::optional<std::string> params = GetInitParams(adsNative);
    if (!params) return false;
    // The host is created before initialize is called, so it already exists when the SDK begins to
    // send messages.
    CreateHost(kHostName, _instance);
    CallSdk(Bound(), "initialize", *params, std::string(adsNative));
    return true;
}

// The ordered type keeps the keys in the order they are added. A name other than the two below,
// compared with case, gives "{}" and not nullopt, so Initialize still goes on to the SDK.
std::optional<std::string> AdvertisingProxy::GetInitParams(std::string_view adsNative) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (adsNative == "Admob") {
        auto setting = SdkSettings::Load<AdmobAdSetting>();
        if (!setting) return std::nullopt;
        params["AppID"] = setting->android.AppID;
        params["RewardUnitID"] = setting->android.RewardUnitID;
        params["InterstitialID"] = setting->android.InterstitialID;
        params["BannerID"] = setting->android.BannerID;
    } else if (adsNative == "Ironsource") {
        auto setting = SdkSettings::Load<IronsourceSetting>();
        if (!setting) return std::nullopt;
        params["AppID"] = setting->android.AppID;
    }
    return params.dump();
}

void AdvertisingProxy::ShowRewardAds(Handler callfunc, std::string_view placement) {
    // Parked before the SDK call, so a close that comes back at once already finds its handler.
    Keep(Held().reward.close, std::move(callfunc), "rewarded");
    CallSdk(Bound(), "showRewardAds", std::string(placement));
}

bool AdvertisingProxy::IsReadyRewardAd() {
    return CallSdk<bool>(Bound(), "isReadyRewardAd");
}

void AdvertisingProxy::ShowInterstitialAds(Handler callfunc, std::string_view placement) {
    Keep(Held().interstitial.close, std::move(callfunc), "interstitial");
    CallSdk(Bound(), "showInterstitialAds", std::string(placement));
}

bool AdvertisingProxy::IsReadyInterstitial() {
    return CallSdk<bool>(Bound(), "isReadyInterstitial");
}

void AdvertisingProxy::ShowBanner() {
    CallSdk(Bound(), "showBanner");
}

void AdvertisingProxy::HideBanner() {
    CallSdk(Bound(), "hideBanner");
}

void AdvertisingProxy::RegisterRewardListener(Handler onLoaded, Handler onImpression) {
    Register(Held().reward, std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterInterstitialListener(Handler onLoaded, Handler onImpression) {
    Register(Held().interstitial, std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterBannerListener(Handler onLoaded, Handler onImpression) {
    Register(Held().banner, std::move(onLoaded), std::move(onImpression));
}

// Returns whether the method name is known, not whether anyone was told: a Show event, or a close
// with no handler waiting, still gives true.
bool AdvertisingProxy::ReceiveMessage(std::string_view method, const std::string& text) {
    Slots& held = Held();
    for (auto [prefix, format] : {std::pair{std::string_view("OnRewardAd"), &held.reward},
                                  std::pair{std::string_view("OnInterstitialAd"), &held.interstitial}}) {
        // substr clamps to the length of the name, so a method shorter than the prefix just fails
        // to match.
        if (method.substr(0, prefix.size()) != prefix) continue;
        // What follows the prefix is the event: "OnRewardAdClose" without "OnRewardAd" leaves
        // "Close". An unknown remainder returns false without trying the other names.
        const std::string_view event = method.substr(prefix.size());
        if (event == "Loaded")
            CallEach(format->loaded, text);
        else if (event == "Show") {
        }  // nothing waits on a show
        else if (event == "Close")
            Close(*format, method, text);
        else if (event == "Impression")
            CallEach(format->impression, text);
        else
            return false;
        return true;
    }
    // Banner names have no "Ad" after the format and no close event, so they are compared whole,
    // outside the loop.
    if (method == "OnBannerLoaded")
        CallEach(held.banner.loaded, text);
    else if (method == "OnBannerImpression")
        CallEach(held.banner.impression, text);
    else
        return false;
    return true;
}

}  // namespace zumzum
