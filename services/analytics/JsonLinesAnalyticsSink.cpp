#include "services/analytics/JsonLinesAnalyticsSink.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace zumzum {
namespace {
using Json = nlohmann::ordered_json;

struct JsonOf {
    Json operator()(const std::string& text) const { return text; }
    Json operator()(int number) const { return number; }
    Json operator()(bool flag) const { return flag; }
    // Through its shortest text, so 0.1f is written 0.1 rather than the widened double's digits.
    Json operator()(float number) const {
        const std::string text = ToText(number);
        double widened = 0;
        std::from_chars(text.data(), text.data() + text.size(), widened);
        return widened;
    }
    Json operator()(double number) const { return number; }
};

Json Properties(const AnalyticsFields& fields) {
    Json properties = Json::object();
    for (const auto& [key, value] : fields)
        properties[key] = std::visit(JsonOf{}, value);
    return properties;
}

// Invalid UTF-8 in a text is replaced rather than failing the whole record.
std::string Line(const Json& record) {
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}
}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / kFileName) {}

void JsonLinesAnalyticsSink::Track(const std::string& eventName, const AnalyticsFields& fields,
                                   bool toAttribution) {
    Json record = Json::object();
    record["kind"] = "track";
    record["event"] = eventName;
    record["toAttribution"] = toAttribution;
    record["properties"] = Properties(fields);
    AppendLine(Line(record));
}

void JsonLinesAnalyticsSink::User(UserPropertyOp op, const AnalyticsFields& fields) {
    Json record = Json::object();
    record["kind"] = ToString(op);
    record["properties"] = Properties(fields);
    AppendLine(Line(record));
}

void JsonLinesAnalyticsSink::AppendLine(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    if (!out) engine::Log::Error("analytics: could not append a record to " + path_.string());
}

}  // namespace zumzum
