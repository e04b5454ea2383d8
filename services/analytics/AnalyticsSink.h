#pragma once
// Where analytics records go: the analytics service (and, for flagged events, the attribution service).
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
};

}  // namespace zumzum
