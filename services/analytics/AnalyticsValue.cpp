/*
 * Renders a variant field as plain text or as JSON, choosing the form by the stored type through
 * std::visit. Floats reach JSON by way of the text form, so both show the same digits.
 */
#include "services/analytics/AnalyticsValue.h"

#include <charconv>

namespace zumzum {
namespace {
template <class Number>
std::string NumberText(Number number) {
    // The shortest form of an int, float or double fits well within 64 characters, so the
    // conversion cannot run out of room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

struct TextOf {
    std::string operator()(const std::string& text) const { return text; }
    // With its own overload a bool is not converted to a number and printed as 1 or 0.
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(int number) const { return NumberText(number); }
    std::string operator()(float number) const { return NumberText(number); }
    std::string operator()(double number) const { return NumberText(number); }
};
}  // namespace

std::string ToText(const AnalyticsValue& value) {
    return std::visit(TextOf{}, value);
}

nlohmann::ordered_json ToJson(const AnalyticsFields& fields) {
    using Json = nlohmann::ordered_json;
    struct JsonOf {
        Json operator()(const std::string& text) const { return text; }
        Json operator()(int number) const { return number; }
        Json operator()(bool flag) const { return flag; }
        Json operator()(float number) const {
            // Widening 0.1f directly would write 0.10000000149011612; reading its shortest text
            // "0.1" back as a double writes 0.1.
            const std::string text = ToText(number);
            double widened = 0;
            std::from_chars(text.data(), text.data() + text.size(), widened);
            return widened;
        }
        Json operator()(double number) const { return number; }
    };
    Json properties = Json::object();
    for (const auto& [key, value] : fields)
        properties[key] = std::visit(JsonOf{}, value);
    return properties;
}

}  // namespace zumzum
