/*
 * Turns epoch seconds into texts, day numbers and local-clock readings by shifting the count, then
 * leaves formatting to DateTime, which knows no zones. The texts and TimestampToDay use a fixed
 * eight-hour shift, whereas TimestampToDateTime and GetSystemTime ask DeviceClock for an offset,
 * so the two groups can disagree on one device.
 */
#include "foundation/utils/DateText.h"

#include <cmath>

#include "foundation/utils/DeviceClock.h"

namespace zumzum {
namespace {
constexpr int64_t kUtc8Offset = 28800;
constexpr int64_t kSecondsPerDay = 86400;

std::string OnUtc8Clock(int timestamp, std::string_view pattern) {
    // The 64-bit offset widens the sum, so a timestamp near the int maximum does not overflow.
    return DateTime::FromSeconds(kUtc8Offset + timestamp).ToString(pattern);
}

// Integer division cutting toward zero, on a 64-bit sum so that a late timestamp cannot overflow.
int DayOf(int64_t seconds) {
    return static_cast<int>(seconds / kSecondsPerDay);
}
}  // namespace

template <UtilFlavor F>
std::string DateText<F>::GetTime(int Timestamp) {
    return OnUtc8Clock(Timestamp, "[b]MM-dd HH:mm");
}

template <UtilFlavor F>
std::string DateText<F>::GetTime2(int Timestamp) {
    return OnUtc8Clock(Timestamp, F == UtilFlavor::Commonfun ? "yyyy-MM-dd HH:mm" : "MM-dd HH:mm");
}

template <UtilFlavor F>
std::string DateText<F>::GetTime3(int Timestamp) {
    return OnUtc8Clock(Timestamp, F == UtilFlavor::Commonfun ? "yyyy-MM-dd HH:mm:ss" : "MM-dd HH:mm:ss");
}

template <UtilFlavor F>
int DateText<F>::TimestampToDay(int Time) {
    // Timestamp 57600 is midnight at UTC+8: 57600 + 28800 = 86400 gives day 1, while TimeToDay
    // gives 0 for the same input.
    return DayOf(int64_t{Time} + kUtc8Offset);
}

template <UtilFlavor F>
int DateText<F>::TimeToDay(int time) {
    return DayOf(time);
}

template <UtilFlavor F>
DateTime DateText<F>::TimestampToDateTime(int64_t timestamp) requires(F == UtilFlavor::CommonFunction) {
    return DateTime::FromSeconds(DeviceClock::UtcOffsetSeconds(0) + timestamp);
}

template <UtilFlavor F>
int DateText<F>::GetSystemTime() {
    double now = DeviceClock::UtcNowSeconds();
    // The offset is requested for the present instant, not for the epoch as in
    // TimestampToDateTime, and the fraction of a second is kept until the final rounding.
    double local = now + DeviceClock::UtcOffsetSeconds(static_cast<int64_t>(std::floor(now)));
    return static_cast<int>(std::llround(local));
}

template <UtilFlavor F>
int DateText<F>::GetTimeStamp() requires(F == UtilFlavor::Commonfun) {
    return GetSystemTime();
}

// The header declares these instantiations extern, so without them here callers in other sources
// would fail to link.
template class DateText<UtilFlavor::Commonfun>;
template class DateText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
