#include "foundation/utils/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace zumzum {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A forward reader over the text; every look is bounds-checked.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    bool AtEnd() const { return at >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    void SkipWhite() {
        while (!AtEnd() && IsWhite(text[at]))
            ++at;
    }
    // Consumes a leading "+" or "-"; true when it was "-".
    bool ReadSign() {
        if (Peek() != '+' && Peek() != '-') return false;
        return text[at++] == '-';
    }
    // Only trailing white space may follow a number.
    bool OnlyWhiteLeft() {
        SkipWhite();
        return AtEnd();
    }
};

// Far above any exponent a double can hold, so saturating here changes no result.
constexpr int64_t kExponentCap = 1'000'000;

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    Cursor in{text};
    in.SkipWhite();
    bool negative = in.ReadSign();
    std::string clean;
    bool anyDigit = false, seenPoint = false;
    int64_t integerDigits = 0, zerosAfterPoint = 0;
    bool significant = false;
    for (; !in.AtEnd(); ++in.at) {
        char c = in.Peek();
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0') significant = true;
            if (!seenPoint && significant) ++integerDigits;
            if (seenPoint && !significant) ++zerosAfterPoint;
            clean.push_back(c);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            clean.push_back(c);
        } else if (c != ',' || !anyDigit || seenPoint) {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    int64_t exponent = 0;
    if (in.Peek() == 'e' || in.Peek() == 'E') {
        Cursor exp{text, in.at + 1};
        bool expNegative = exp.ReadSign();
        if (IsDigit(exp.Peek())) {
            for (; IsDigit(exp.Peek()); ++exp.at)
                if (exponent < kExponentCap) exponent = exponent * 10 + (exp.Peek() - '0');
            if (expNegative) exponent = -exponent;
            in.at = exp.at;
        }
    }
    if (!in.OnlyWhiteLeft()) return std::nullopt;
    clean.append("e").append(std::to_string(exponent));
    T value{};
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The value is 0.d... x 10^scale: from 1 upward a range error is an overflow, below it an underflow.
        int64_t scale = (integerDigits > 0 ? integerDigits : -zerosAfterPoint) + exponent;
        if (scale >= 1) return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || end != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Lays out the shortest scientific digits of a value the way the platform writes floats by default.
template <class T>
std::string FormatFloating(T value, int fixedExponentLimit) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = sci.find('e');
    std::string sign = sci.front() == '-' ? "-" : "";
    std::string digits;
    for (char c : sci.substr(0, e))
        if (IsDigit(c)) digits.push_back(c);
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    if (exponent < -4 || exponent >= fixedExponentLimit) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) mantissa.append(".").append(digits.substr(1));
        std::string expDigits = std::to_string(std::abs(exponent));
        if (expDigits.size() < 2) expDigits.insert(0, 1, '0');
        return sign + mantissa + (exponent < 0 ? "E-" : "E+") + expDigits;
    }
    if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerLength)
        return sign + digits + std::string(integerLength - digits.size(), '0');
    return sign + digits.substr(0, integerLength) + "." + digits.substr(integerLength);
}

}  // namespace

template <class T>
std::optional<T> NumberText::ParseInteger(std::string_view text) {
    Cursor in{text};
    in.SkipWhite();
    bool negative = in.ReadSign();
    std::size_t digitsStart = in.at;
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; IsDigit(in.Peek()); ++in.at) {
        auto digit = static_cast<uint64_t>(in.Peek() - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + digit;
    }
    if (in.at == digitsStart || !in.OnlyWhiteLeft() || overflow) return std::nullopt;
    if (!negative) {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(magnitude);
    }
    if (magnitude == 0) return T{0};
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;
    } else {
        // The lowest value's magnitude is one more than the highest value.
        if (magnitude - 1 > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
    }
}

template std::optional<int32_t> NumberText::ParseInteger<int32_t>(std::string_view);
template std::optional<uint32_t> NumberText::ParseInteger<uint32_t>(std::string_view);
template std::optional<int64_t> NumberText::ParseInteger<int64_t>(std::string_view);
template std::optional<uint8_t> NumberText::ParseInteger<uint8_t>(std::string_view);

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::string NumberText::FloatText(float value) {
    return FormatFloating(value, 7);
}
std::string NumberText::DoubleText(double value) {
    return FormatFloating(value, 15);
}
std::string NumberText::IntegerText(int64_t value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace zumzum
