/*
 * Sends attribution ids and events to the Java singleton and routes its conversion answers back to
 * the game's handlers. Initialize stores the handlers and creates the host before it calls
 * "initialize", so an answer arriving during that call already finds both. Event values cross over
 * as a Java JSON object built by OBUtils.
 */
#include "services/sdk/AppsflyerSDK.h"

#include "engine/device/DeviceInfo.h"
#include "engine/time/Engine.h"
#include "services/sdk/SdkBridge.h"
#include "services/sdk/SdkSettings.h"

namespace zumzum {
namespace {

const engine::AndroidJavaClass& Bound() {
    static const engine::AndroidJavaClass bound(AppsflyerSDK::kClassName);
    return bound;
}

// An engine module rather than a static, so the handlers last as long as the engine does.
struct DelegateHolder final : engine::EngineModule {
    AppsflyerConvertionDelegate kept;
};

AppsflyerConvertionDelegate& Kept() {
    return engine::Engine::Get().Module<DelegateHolder>().kept;
}

}  // namespace

bool AppsflyerSDK::Initialize(AppsflyerConvertionDelegate convertionDelegate) {
    // Replaces the earlier handlers even when the settings turn out to be missing and the result
    // is false.
    Kept() = std::move(convertionDelegate);
    auto setting = SdkSettings::Load<AppsflyerSetting>();
    if (!setting) return false;
    CreateHost(kHostName, _instance);
    SetCustomerUserId(engine::DeviceInfo::deviceUniqueIdentifier());
    CallSdk(Bound(), "initialize", setting->AppKey);
    return true;
}

void AppsflyerSDK::SetCustomerUserId(std::string_view id) {
    CallSdk(Bound(), "setCustomerUserId", std::string(id));
}

void AppsflyerSDK::SendEvent(std::string_view eventName, const SdkProperties& eventValues) {
    CallSdk(Bound(), "sendEvent", std::string(eventName),
            OBUtils::ConvertDictionaryToJsonObject(eventValues));
}

bool AppsflyerSDK::ReceiveMessage(std::string_view method, const std::string& text) {
    using Handler = AppsflyerConvertionDelegate::Handler;
    // Pointers to members rather than handlers: the table stays constant, and each message reads
    // the handler kept at that moment.
    static constexpr std::pair<std::string_view, Handler AppsflyerConvertionDelegate::*> kHandlers[] = {
        {"OnConversionDataSuccess", &AppsflyerConvertionDelegate::OnConversionDataSuccess},
        {"OnConversionDataFail", &AppsflyerConvertionDelegate::OnConversionDataFail},
        {"OnAppOpenAttribution", &AppsflyerConvertionDelegate::OnAppOpenAttribution},
        {"OnAppOpenAttributionFailure", &AppsflyerConvertionDelegate::OnAppOpenAttributionFailure},
    };
    for (const auto& [name, handler] : kHandlers) {
        if (method != name) continue;
        // A known name counts as received even with no handler set; a name outside the table gives
        // false.
        if (const Handler& set = Kept().*handler) set(text);
        return true;
    }
    return false;
}

}  // namespace zumzum
