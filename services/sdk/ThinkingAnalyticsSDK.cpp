/*
 * Forwards analytics calls to the Java singleton, one way: nothing here creates a host object or
 * waits for an answer. Initialize loads the settings, starts the SDK with its key and server, then
 * sets the device id as the identity and turns on automatic tracking. Property dictionaries become
 * Java JSON objects on the way out.
 */
#include "services/sdk/ThinkingAnalyticsSDK.h"

#include "engine/device/DeviceInfo.h"
#include "services/sdk/SdkBridge.h"
#include "services/sdk/SdkSettings.h"

namespace zumzum {
namespace {

const engine::AndroidJavaClass& Bound() {
    static const engine::AndroidJavaClass bound(ThinkingAnalyticsSDK::kClassName);
    return bound;
}

// Shared by the calls whose one argument is a dictionary. Track builds its own call because the
// event name goes before the object.
void CallWithObject(std::string_view method, const SdkProperties& properties) {
    CallSdk(Bound(), method, OBUtils::ConvertDictionaryToJsonObject(properties));
}

}  // namespace

bool ThinkingAnalyticsSDK::Initialize() {
    auto setting = SdkSettings::Load<ThinkingAnalyticsSetting>();
    if (!setting) return false;
    CallSdk(Bound(), "initialize", setting->AppKey, setting->ServerUrl);
    // Identity is set before automatic tracking is enabled, so tracking starts with the device id
    // already given.
    Identify(engine::DeviceInfo::deviceUniqueIdentifier());
    EnableAutoTrack();
    return true;
}

void ThinkingAnalyticsSDK::Identify(std::string_view distinctID) {
    CallSdk(Bound(), "identify", std::string(distinctID));
}

void ThinkingAnalyticsSDK::EnableAutoTrack() {
    CallSdk(Bound(), "enableAutoTrack");
}

void ThinkingAnalyticsSDK::Track(std::string_view eventName, const SdkProperties& properties) {
    CallSdk(Bound(), "track", std::string(eventName), OBUtils::ConvertDictionaryToJsonObject(properties));
}

void ThinkingAnalyticsSDK::UserSet(const SdkProperties& properties) {
    CallWithObject("userSet", properties);
}

void ThinkingAnalyticsSDK::UserSetOnce(const SdkProperties& properties) {
    CallWithObject("userSetOnce", properties);
}

void ThinkingAnalyticsSDK::UserAdd(const SdkProperties& properties) {
    CallWithObject("userAdd", properties);
}

void ThinkingAnalyticsSDK::SetSuperProperties(const SdkProperties& properties) {
    CallWithObject("setSuperProperties", properties);
}

void ThinkingAnalyticsSDK::TimeEvent(std::string_view eventName) {
    CallSdk(Bound(), "timeEvent", std::string(eventName));
}

}  // namespace zumzum
