#pragma once
// The sink of the game: every record goes through the SDK bridges, events and user properties to the
// analytics SDK, attribution events to the attribution SDK and app events to the social SDK.
#include "services/analytics/AnalyticsSink.h"

namespace zumzum {

class SdkAnalyticsSink final : public AnalyticsSink {
  public:
    /// "track"; with toAttribution also the attribution "sendEvent" with the same name and properties.
    void Track(const std::string& eventName, const AnalyticsFields& fields, bool toAttribution) override;
    /// "userSet", "userSetOnce" or "userAdd".
    void User(UserPropertyOp op, const AnalyticsFields& fields) override;
    void Attribution(const std::string& eventName, const AnalyticsFields& fields) override;
    void Social(const std::string& eventName) override;
    void SuperProperties(const AnalyticsFields& fields) override;
    void TimeEvent(const std::string& eventName) override;
};

}  // namespace zumzum
