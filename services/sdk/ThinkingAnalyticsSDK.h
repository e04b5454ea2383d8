#pragma once
// The analytics bridge: events, user properties and super properties to the analytics SDK's class. No host
// object: the SDK sends nothing back.
#include <string>
#include <string_view>

#include "services/sdk/OBUtils.h"

namespace zumzum {

class ThinkingAnalyticsSDK {
  public:
    ThinkingAnalyticsSDK() = delete;

    static constexpr const char* kClassName = "com.ostrabel.sdk.thinkingAnalytics.ThinkingAnalyticsSDK";

    /// "initialize"(AppKey, ServerUrl), then Identify(the device id), then EnableAutoTrack(); false (the
    /// settings object's error told) and no call without "ThinkingAnalyticsSetting".
    static bool Initialize();
    static void Identify(std::string_view distinctID);
    static void EnableAutoTrack();
    static void Track(std::string_view eventName, const SdkProperties& properties);
    static void UserSet(const SdkProperties& properties);
    static void UserSetOnce(const SdkProperties& properties);
    static void UserAdd(const SdkProperties& properties);
    static void SetSuperProperties(const SdkProperties& properties);
    static void TimeEvent(std::string_view eventName);
};

}  // namespace zumzum
