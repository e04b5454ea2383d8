#pragma once
// An analytics sink that keeps every record it is given, for tests to read.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsSink.h"

namespace zumzum::test {

struct AnalyticsRecord {
    /// Where a record went besides analytics events and user properties.
    enum class Kind { Event, User, Attribution, Social, SuperProperties, TimeEvent };
    /// Set for a user-property record; empty for an event.
    std::optional<UserPropertyOp> userOp;
    std::string eventName;
    AnalyticsFields fields;
    bool toAttribution = false;
    Kind kind = Kind::Event;

    /// The fields as (key, value) pairs in their order.
    std::vector<std::pair<std::string, AnalyticsValue>> Pairs() const {
        return {fields.begin(), fields.end()};
    }
};

class RecordingAnalyticsSink final : public AnalyticsSink {
  public:
    void Track(const std::string& eventName, const AnalyticsFields& fields, bool toAttribution) override {
        records.push_back({std::nullopt, eventName, fields, toAttribution});
    }
    void User(UserPropertyOp op, const AnalyticsFields& fields) override {
        records.push_back({op, {}, fields, false, AnalyticsRecord::Kind::User});
    }
    void Attribution(const std::string& eventName, const AnalyticsFields& fields) override {
        records.push_back({std::nullopt, eventName, fields, true, AnalyticsRecord::Kind::Attribution});
    }
    void Social(const std::string& eventName) override {
        records.push_back({std::nullopt, eventName, {}, false, AnalyticsRecord::Kind::Social});
    }
    void SuperProperties(const AnalyticsFields& fields) override {
        records.push_back({std::nullopt, {}, fields, false, AnalyticsRecord::Kind::SuperProperties});
    }
    void TimeEvent(const std::string& eventName) override {
        records.push_back({std::nullopt, eventName, {}, false, AnalyticsRecord::Kind::TimeEvent});
    }

    std::vector<AnalyticsRecord> records;
};

}  // namespace zumzum::test
