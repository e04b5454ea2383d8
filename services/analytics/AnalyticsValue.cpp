#include "services/analytics/AnalyticsValue.h"

#include <charconv>

namespace zumzum {
namespace {
template <class Number>
std::string NumberText(Number number) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

struct TextOf {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(int number) const { return NumberText(number); }
    std::string operator()(float number) const { return NumberText(number); }
    std::string operator()(double number) const { return NumberText(number); }
};
}  // namespace

std::string ToText(const AnalyticsValue& value) {
    return std::visit(TextOf{}, value);
}

}  // namespace zumzum
