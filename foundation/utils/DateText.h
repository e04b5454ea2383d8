#pragma once
// Dates of epoch seconds (seconds since 1970-01-01 00:00 UTC): texts on the fixed UTC+8 clock, day numbers,
// and readings of the device's local clock.
#include <cstdint>
#include <string>

#include "foundation/utils/DateTime.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class DateText {
  public:
    /// "[b]MM-dd HH:mm" on the UTC+8 clock.
    static std::string GetTime(int Timestamp);
    /// On the UTC+8 clock: Commonfun "yyyy-MM-dd HH:mm", CommonFunction "MM-dd HH:mm".
    static std::string GetTime2(int Timestamp);
    /// On the UTC+8 clock: Commonfun "yyyy-MM-dd HH:mm:ss", CommonFunction "MM-dd HH:mm:ss".
    static std::string GetTime3(int Timestamp);
    /// The day number on a UTC+8 calendar: (t + 28800) / 86400.
    static int TimestampToDay(int Time);
    /// time / 86400.
    static int TimeToDay(int time);
    /// The epoch on the device's local clock (its zone's offset at the epoch), plus `timestamp` seconds.
    static DateTime TimestampToDateTime(int64_t timestamp) requires(F == UtilFlavor::CommonFunction);
    /// The device's local wall clock read as if it were UTC, rounded to the nearest whole second.
    static int GetSystemTime();
    /// The same as GetSystemTime.
    static int GetTimeStamp() requires(F == UtilFlavor::Commonfun);
};

extern template class DateText<UtilFlavor::Commonfun>;
extern template class DateText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
