/*
 * Forwards each kind of record to one or two static SDK bridges, turning the field list into SDK
 * properties with ToJson on the way. It keeps no state, so calls do not depend on one another
 * here. Social events and timers pass a name only.
 */
#include "services/analytics/SdkAnalyticsSink.h"

#include "services/sdk/AppsflyerSDK.h"
#include "services/sdk/FacebookSDK.h"
#include "services/sdk/ThinkingAnalyticsSDK.h"

namespace zumzum {

void SdkAnalyticsSink::Track(const std::string& eventName, const AnalyticsFields& fields,
                             bool toAttribution) {
    // Converted once, so analytics and attribution receive identical properties.
    const SdkProperties properties = ToJson(fields);
    ThinkingAnalyticsSDK::Track(eventName, properties);
    if (toAttribution) AppsflyerSDK::SendEvent(eventName, properties);
}

void SdkAnalyticsSink::User(UserPropertyOp op, const AnalyticsFields& fields) {
    const SdkProperties properties = ToJson(fields);
    // Each case returns directly; a value outside the enumeration matches none and sends nothing.
    switch (op) {
        case UserPropertyOp::Set:
            return ThinkingAnalyticsSDK::UserSet(properties);
        case UserPropertyOp::SetOnce:
            return ThinkingAnalyticsSDK::UserSetOnce(properties);
        case UserPropertyOp::Add:
            return ThinkingAnalyticsSDK::UserAdd(properties);
    }
}

// Reaches the attribution SDK alone, through the same SendEvent call that Track makes when
// toAttribution is set.
void SdkAnalyticsSink::Attribution(const std::string& eventName, const AnalyticsFields& fields) {
    AppsflyerSDK::SendEvent(eventName, ToJson(fields));
}

void SdkAnalyticsSink::Social(const std::string& eventName) {
    FacebookSDK::LogAppEvent(eventName);
}

void SdkAnalyticsSink::SuperProperties(const AnalyticsFields& fields) {
    ThinkingAnalyticsSDK::SetSuperProperties(ToJson(fields));
}

void SdkAnalyticsSink::TimeEvent(const std::string& eventName) {
    ThinkingAnalyticsSDK::TimeEvent(eventName);
}

}  // namespace zumzum
