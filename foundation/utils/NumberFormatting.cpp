/*
 * Turns numbers into display texts: unit letters, digit groups, fixed decimals, percentages and
 * padded fields. Most members reduce the value to integers first and build the text from digit
 * strings, with small helpers for grouping and zero padding. Signs are mostly split off
 * beforehand, so those helpers see plain digits. FormatString and RemoveTerminate work on text
 * instead, fitting it to a width or dropping an end character.
 */
#include "foundation/utils/NumberFormatting.h"

#include <charconv>
#include <cmath>

#include "foundation/utils/NumberText.h"
#include "foundation/utils/Utf8Text.h"

namespace zumzum {
namespace {
// The threshold is ten steps, so up to four digits are shown before the next unit is taken.
constexpr int kUnitThreshold = 10000;
constexpr int64_t kUnitStep = 1000;

// "," between groups of three digits counted from the right.
std::string GroupedDigits(std::string_view digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: "1234567" gets its commas before indexes 1 and 4,
        // giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

std::string GroupedInteger(int64_t value) {
    std::string digits = NumberText::IntegerText(value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
    return text.append(GroupedDigits(digits));
}

std::string ZeroPadded(int64_t value, std::size_t width) {
    std::string digits = NumberText::IntegerText(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Integer digits of a whole, finite float of any size.
std::string WholeFloatDigits(float whole) {
    // The largest float has 39 integer digits, so 64 characters are enough.
    char buffer[64];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(whole), std::chars_format::fixed, 0)
            .ptr;
    return std::string(buffer, end);
}
}  // namespace

template <UtilFlavor F>
std::string NumberFormatting<F>::NumberUnit(int num) requires(F == UtilFlavor::CommonFunction) {
    // Negative numbers also leave here, so the rounding below deals with positive values only.
    if (num < kUnitThreshold) return NumberText::IntegerText(num);
    const auto& units = NumberUnitLetters::unitArr;
    std::size_t unit = 0;
    int64_t divisor = 1;
    // unit counts the steps of 1000 taken, which is why the letter is read at unit - 1. For 12350
    // one step brings the quotient to 12 and the loop stops.
    while (num / divisor >= kUnitThreshold) {
        if (++unit == units.size()) {
            unit = units.size() - 1;
            break;
        }
        divisor *= kUnitStep;
    }
    // Tenths of the exact quotient, rounded half up: 12350 gives 12.4, not the 12.3 of its binary double.
    int64_t tenths = (int64_t{num} * 10 + divisor / 2) / divisor;
    std::string text = NumberText::IntegerText(tenths / 10);
    // A decimal is shown only beside one or two whole digits: 12350 gives 12.4, but 123456 gives
    // 123, its tenth being cut off.
    if (text.size() < 3) text.append(".").append(NumberText::IntegerText(tenths % 10));
    return text.append(units[unit - 1]);
}

template <UtilFlavor F>
std::string NumberFormatting<F>::Num2String(int num) requires(F == UtilFlavor::Commonfun) {
    return GroupedInteger(num);
}

template <UtilFlavor F>
std::string NumberFormatting<F>::Float2String(float num) requires(F == UtilFlavor::Commonfun) {
    // Infinities and NaN have no digits to group, and converting them to int below would be
    // undefined.
    if (!std::isfinite(num)) return NumberText::FloatText(num);
    // Not by recursion: clang instantiates this member for both flavours, where the call is not allowed.
    std::string text = num < 0 ? "-" : "";
    if (num < 0) num = -num;
    float whole = std::trunc(num);
    // The cast cuts off instead of rounding, so 2.999 ends in ".99" and no carry into the whole
    // part can arise.
    auto hundredths = static_cast<int>((num - whole) * 100.0f);
    text += GroupedDigits(WholeFloatDigits(whole));
    return text.append(".").append(ZeroPadded(hundredths, 2));
}

template <UtilFlavor F>
std::string NumberFormatting<F>::FormatSizeMB(int64_t size) {
    float megabytes = static_cast<float>(size) / 1024.0f / 1024.0f;
    // A float times 100 is exact in a double, so the rounding sees the float's true value.
    auto cents = static_cast<int64_t>(std::round(static_cast<double>(megabytes) * 100.0));
    // The sign is taken after rounding, so a tiny negative size prints as "0.00MB" without a
    // minus. Making cents positive also keeps the remainder below from being negative; 1572864
    // bytes give "1.50MB".
    std::string sign = cents < 0 ? "-" : "";
    if (cents < 0) cents = -cents;
    return sign + NumberText::IntegerText(cents / 100) + "." + ZeroPadded(cents % 100, 2) + "MB";
}

template <UtilFlavor F>
std::string NumberFormatting<F>::PercentDes(int curr, int max) requires(F == UtilFlavor::Commonfun) {
    // Tested before the zero check, so 0 of 0 gives "100%" and only a negative curr reaches the
    // "0%" line.
    if (curr >= max) return "100%";
    if (max == 0) return "0%";
    // Widened before multiplying so that curr * 100 cannot overflow. The division truncates: 1 of
    // 3 gives "33%", and 999 of 1000 stays at "99%".
    return NumberText::IntegerText(int64_t{curr} * 100 / max) + "%";
}

template <UtilFlavor F>
std::string NumberFormatting<F>::IntToString(int value, int length) {
    std::size_t width = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (value >= 0) return ZeroPadded(value, width);
    // The minus sign counts towards the length: -5 with length 4 gives "-005". Widening before the
    // negation keeps the smallest int valid.
    return std::string("-").append(ZeroPadded(-int64_t{value}, width > 0 ? width - 1 : 0));
}

template <UtilFlavor F>
std::string NumberFormatting<F>::FormatString(const TextValue& content, int length) {
    std::string text = StandardText(content);
    std::size_t width = length > 0 ? static_cast<std::size_t>(length) : 0;
    // The width is compared with the count from Utf8Text, not with the byte size, so multi-byte
    // text is cut and padded by that count.
    std::size_t characters = Utf8Text::Length(text);
    if (characters > width) return std::string(Utf8Text::Prefix(text, width));
    return text.append(width - characters, ' ');
}

template <UtilFlavor F>
std::string NumberFormatting<F>::RemoveTerminate(std::string_view str) {
    // Removes a single trailing NUL; if the text ends in two, one stays.
    if (!str.empty() && str.back() == '\0') str.remove_suffix(1);
    return std::string(str);
}

template class NumberFormatting<UtilFlavor::Commonfun>;
template class NumberFormatting<UtilFlavor::CommonFunction>;

}  // namespace zumzum
