/*
 * Keeps a date-time as one signed count of seconds and derives everything else from it on demand.
 * DayNumber splits off the whole days for DayOfWeek, Date and ToString, and the std::chrono
 * calendar turns a day number into a weekday or a year, month and day.
 */
#include "foundation/utils/DateTime.h"

#include <array>
#include <chrono>

namespace zumzum {
namespace {
constexpr int64_t kSecondsPerDay = 86400;

// Whole days since 1970-01-01, rounded down, so times before 1970 fall on the right day.
int64_t DayNumber(int64_t seconds) {
    int64_t days = seconds / kSecondsPerDay;
    // For -1 the quotient is 0 and the remainder -1, so the step down gives day -1; -86400 has
    // remainder 0 and is already right at -1.
    return seconds % kSecondsPerDay < 0 ? days - 1 : days;
}

std::string Padded(int64_t value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Padding is applied before the sign, so -5 at width 4 becomes "-0005"; digits beyond the
    // width are kept.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}
}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
    DateTime result;
    result.seconds_ = seconds;
    return result;
}

int DateTime::DayOfWeek() const {
    std::chrono::sys_days day{std::chrono::days{DayNumber(seconds_)}};
    return static_cast<int>(std::chrono::weekday{day}.c_encoding());
}

DateTime DateTime::Date() const {
    return FromSeconds(DayNumber(seconds_) * kSecondsPerDay);
}

DateTime DateTime::AddDays(int64_t days) const {
    return FromSeconds(seconds_ + days * kSecondsPerDay);
}

std::string DateTime::ToString(std::string_view pattern) const {
    int64_t day = DayNumber(seconds_);
    // Because day is rounded down, this stays within 0..86399 even before 1970: seconds_ = -1
    // gives 86399, printed as 23:59:59.
    int64_t secondOfDay = seconds_ - day * kSecondsPerDay;
    std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    struct Field {
        std::string_view token;
        int64_t value;
    };
    const std::array<Field, 6> fields{{
        {"yyyy", static_cast<int>(date.year())},
        {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())},
        {"HH", secondOfDay / 3600},
        {"mm", secondOfDay % 3600 / 60},
        {"ss", secondOfDay % 60},
    }};
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const Field* match = nullptr;
        // Matching is case-sensitive, which keeps "MM" and "mm" apart, and no token is a prefix of
        // another, so at most one fits at a position.
        for (const auto& field : fields)
            if (pattern.substr(at).starts_with(field.token)) match = &field;
        if (match == nullptr) {
            // Literal text advances one character at a time: "[b]MM" copies three characters, then
            // fills in the month.
            text.push_back(pattern[at++]);
            continue;
        }
        text.append(Padded(match->value, match->token.size()));
        at += match->token.size();
    }
    return text;
}

}  // namespace zumzum
