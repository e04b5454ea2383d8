/*
 * Builds one ordered JSON object per analytics call, with its kind first, and appends it to a
 * file. The record methods share Line for the encoding and AppendLine for the writing, so bad text
 * and file errors are each handled in one place. No file stays open between records.
 */
#include "services/analytics/JsonLinesAnalyticsSink.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace zumzum {
namespace {
using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a text is replaced rather than failing the whole record.
std::string Line(const Json& record) {
    // Indent -1 gives the compact form, and a newline inside a text is escaped, so the one added
    // here is the record's only line break.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}
}  // namespace

// path_ is built from folder_, since the parameter has been moved from; this needs folder_
// declared before path_ in the class.
JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / kFileName) {}

void JsonLinesAnalyticsSink::Track(const std::string& eventName, const AnalyticsFields& fields,
                                   bool toAttribution) {
    Json record = Json::object();
    record["kind"] = "track";
    record["event"] = eventName;
    record["toAttribution"] = toAttribution;
    record["properties"] = ToJson(fields);
    AppendLine(Line(record));
}

void JsonLinesAnalyticsSink::User(UserPropertyOp op, const AnalyticsFields& fields) {
    Json record = Json::object();
    record["kind"] = ToString(op);
    record["properties"] = ToJson(fields);
    AppendLine(Line(record));
}

void JsonLinesAnalyticsSink::Attribution(const std::string& eventName, const AnalyticsFields& fields) {
    // Pairs that each start with a string make the braced list a JSON object rather than an array.
    AppendLine(Line({{"kind", "attribution"}, {"event", eventName}, {"properties", ToJson(fields)}}));
}

void JsonLinesAnalyticsSink::Social(const std::string& eventName) {
    AppendLine(Line({{"kind", "social"}, {"event", eventName}}));
}

void JsonLinesAnalyticsSink::SuperProperties(const AnalyticsFields& fields) {
    AppendLine(Line({{"kind", "superProperties"}, {"properties", ToJson(fields)}}));
}

void JsonLinesAnalyticsSink::TimeEvent(const std::string& eventName) {
    AppendLine(Line({{"kind", "timeEvent"}, {"event", eventName}}));
}

void JsonLinesAnalyticsSink::AppendLine(const std::string& line) {
    // This error is not looked at: if the folder is still missing, the open fails and the last
    // check reports it.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Brings a write error such as a full disk into the stream state before the test; otherwise it
    // would surface only when the stream closes.
    out.flush();
    if (!out) engine::Log::Error("analytics: could not append a record to " + path_.string());
}

}  // namespace zumzum
