#pragma once
// A calendar date and time of day to the second, on whatever clock made it (no time zone attached).
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zumzum {

class DateTime {
  public:
    /// The date-time `seconds` after 1970-01-01 00:00 on the same clock (negative values are earlier).
    static DateTime FromSeconds(int64_t seconds);
    /// Seconds from 1970-01-01 00:00 on the same clock.
    int64_t Seconds() const { return seconds_; }
    /// 0 for Sunday up to 6 for Saturday.
    int DayOfWeek() const;
    /// The same day at 00:00:00.
    DateTime Date() const;
    DateTime AddDays(int64_t days) const;
    /// The pattern with "yyyy" (year), "MM" (month), "dd" (day), "HH" (hour 00-23), "mm" (minute) and "ss"
    /// (second) filled in, zero-padded; every other character is written as it stands.
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

  private:
    int64_t seconds_ = 0;
};

}  // namespace zumzum
