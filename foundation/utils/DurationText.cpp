/*
 * Formats second counts as clock text: the IntChooseTime variants answer negatives with zeros,
 * fold the time into one day with WithinDay and print the parts padded by TwoDigits.
 * DeltaGameTimeDes feeds the same path from a float target time, by way of DeltaGameTime and
 * WholeSeconds.
 */
#include "foundation/utils/DurationText.h"

#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "foundation/utils/TextMessages.h"

namespace zumzum {
namespace {
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;

std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

// A full day stays itself so that it reads 24:00:00; longer times keep only the rest of their last day.
int WithinDay(int x) {
    return x > kSecondsPerDay ? x % kSecondsPerDay : x;
}

std::string HoursMinutesSeconds(int x) {
    return TwoDigits(x / kSecondsPerHour) + ":" + TwoDigits(x % kSecondsPerHour / 60) + ":" +
           TwoDigits(x % 60);
}

// Whole seconds of a float time, cut toward zero and kept inside the int range.
int WholeSeconds(float seconds) {
    // NaN is caught first because fmin and fmax would drop it and return a limit instead.
    if (std::isnan(seconds)) return 0;
    // Clamping precedes the cast, which is undefined outside the int range; the limits are doubles
    // because a float cannot hold 2147483647 exactly.
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(
        std::fmax(kLowest, std::fmin(kHighest, std::trunc(static_cast<double>(seconds)))));
}
}  // namespace

template <UtilFlavor F>
std::string DurationText<F>::IntChooseTime(int x) {
    if (x < 0) return "00:00:00";
    return HoursMinutesSeconds(WithinDay(x));
}

template <UtilFlavor F>
std::string DurationText<F>::IntChooseTime2(int x) {
    if (x < 0) return "00:00";
    // Folding comes before the hour test, so 86460 becomes 60 and prints "01:00", while 3600
    // prints "01:00:00".
    x = WithinDay(x);
    if (x < kSecondsPerHour) return TwoDigits(x / 60) + ":" + TwoDigits(x % 60);
    return HoursMinutesSeconds(x);
}

template <UtilFlavor F>
std::string DurationText<F>::IntChooseTime3(int x) {
    if (x < 0) return "00:00:00";
    std::string days;
    // The comparison matches WithinDay's: 86400 prints "24:00:00" with no day count, and 90061
    // prints 1, the day word and "01:01:01".
    if (x > kSecondsPerDay) days = std::to_string(x / kSecondsPerDay).append(TextMessages::kDayWord);
    return days + HoursMinutesSeconds(WithinDay(x));
}

template <UtilFlavor F>
float DurationText<F>::DeltaGameTime(float target) {
    return target - engine::Time::unscaledTime();
}

template <UtilFlavor F>
std::string DurationText<F>::DeltaGameTimeDes(float target) {
    return IntChooseTime(WholeSeconds(DeltaGameTime(target)));
}

template class DurationText<UtilFlavor::Commonfun>;
template class DurationText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
