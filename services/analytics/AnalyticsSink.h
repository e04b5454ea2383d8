#pragma once
// Where analytics records go: the analytics service (and, for flagged events, the attribution service),
// the attribution service alone, and the social service's app events.
#include <string>

#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/UserPropertyOp.h"

namespace zumzum {

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    /// One event with its fields in the order they were added; toAttribution: attribution gets it too.
    virtual void Track(const std::string& eventName, const AnalyticsFields& fields, bool toAttribution) = 0;
    /// One user-property operation over fields.
    virtual void User(UserPropertyOp op, const AnalyticsFields& fields) = 0;
    // The records below are dropped by a sink that does not take them (the player data's own checks).
    /// One event to attribution only.
    virtual void Attribution(const std::string& /*eventName*/, const AnalyticsFields& /*fields*/) {}
    /// One social app event, without properties.
    virtual void Social(const std::string& /*eventName*/) {}
    /// Properties the analytics service adds to every later event.
    virtual void SuperProperties(const AnalyticsFields& /*fields*/) {}
    /// Starts timing the event of that name.
    virtual void TimeEvent(const std::string& /*eventName*/) {}
};

}  // namespace zumzum
