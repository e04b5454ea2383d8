#pragma once
// Writes each analytics record as one JSON line (fields in their order) appended to a file in a folder.
#include <filesystem>
#include <string>

#include "services/analytics/AnalyticsSink.h"

namespace zumzum {

class JsonLinesAnalyticsSink final : public AnalyticsSink {
  public:
    /// The file name inside the folder.
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Records go to folder/kFileName; the folder is created when missing.
    explicit JsonLinesAnalyticsSink(std::filesystem::path folder);

    /// {"kind":"track","event":name,"toAttribution":flag,"properties":{...}}
    void Track(const std::string& eventName, const AnalyticsFields& fields, bool toAttribution) override;
    /// {"kind":"userSet"|"userSetOnce"|"userAdd","properties":{...}}
    void User(UserPropertyOp op, const AnalyticsFields& fields) override;
    /// {"kind":"attribution","event":name,"properties":{...}}
    void Attribution(const std::string& eventName, const AnalyticsFields& fields) override;
    /// {"kind":"social","event":name}
    void Social(const std::string& eventName) override;
    /// {"kind":"superProperties","properties":{...}}
    void SuperProperties(const AnalyticsFields& fields) override;
    /// {"kind":"timeEvent","event":name}
    void TimeEvent(const std::string& eventName) override;

    const std::filesystem::path& path() const { return path_; }

  private:
    /// Appends one line and flushes it; a failure is logged and the record dropped.
    void AppendLine(const std::string& line);

    std::filesystem::path folder_;
    std::filesystem::path path_;
};

}  // namespace zumzum
