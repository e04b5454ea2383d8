#include "tools/tablegen/CellConversions.h"

#include <charconv>

#include "engine/core/Log.h"
#include "tools/tablegen/TableGenTexts.h"

namespace zumzum {
namespace {

constexpr std::string_view kWhite = " \t\n\v\f\r";

std::string_view TrimWhite(std::string_view text) {
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves a leading sign of the text into `number` ("-" only); false when a second sign follows.
bool TakeSign(std::string_view& text, std::string& number) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') number.push_back('-');
        text.remove_prefix(1);
    }
    return text.empty() || (text.front() != '+' && text.front() != '-');
}

}  // namespace

std::optional<int> CellConversions::TryInt(std::string_view text) {
    text = TrimWhite(text);
    std::string number;
    if (!TakeSign(text, number) || text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    number.append(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

std::optional<float> CellConversions::TryFloat(std::string_view text) {
    text = TrimWhite(text);
    std::string number;
    if (!TakeSign(text, number)) return std::nullopt;
    // Group separators may stand among the digits before the decimal point.
    std::size_t i = 0;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && i > 0)); ++i)
        if (text[i] != ',') number.push_back(text[i]);
    number.append(text.substr(i));
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

int CellConversions::ConvertInt(std::string_view text) {
    return TryInt(text).value_or(0);
}

float CellConversions::Convertfloat(std::string_view text) {
    if (const auto value = TryFloat(text)) return *value;
    engine::Log::Error(std::string(TableGenTexts::kFloatFailHead) + std::string(text) +
                       std::string(TableGenTexts::kFloatFailTail));
    return 0;
}

std::vector<std::string> CellConversions::SplitFromStringList(std::string_view text,
                                                              std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    for (auto found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> CellConversions::ResolveCSV(std::string_view line) {
    std::vector<std::string> fields;
    std::string_view rest = line;
    // A quoted field that runs to the end of the line leaves no empty field after it.
    bool restIsAfterClosedField = false;
    while (rest.find(',') != std::string_view::npos) {
        restIsAfterClosedField = false;
        if (rest.front() != '"') {
            const auto comma = rest.find(',');
            fields.emplace_back(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        } else {
            rest.remove_prefix(1);
            const auto close = rest.find('"');
            fields.emplace_back(rest.substr(0, close));
            rest = close == std::string_view::npos ? std::string_view{} : rest.substr(close + 1);
            restIsAfterClosedField = rest.empty();
            if (!rest.empty()) rest.remove_prefix(1);
        }
        if (rest.size() >= 3 && rest.find('"', 1) == rest.size() - 1) {
            rest = rest.substr(1, rest.size() - 2);
            break;
        }
    }
    if (!restIsAfterClosedField) fields.emplace_back(rest);
    return fields;
}

}  // namespace zumzum
