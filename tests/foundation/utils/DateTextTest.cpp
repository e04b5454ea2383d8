#include "foundation/utils/DateText.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/DeviceClock.h"

namespace zumzum {
namespace {

// 2024-03-10 15:30:45 UTC, a Sunday.
constexpr int kSundayAfternoon = 1710084645;

struct DateCase {
    int timestamp;
    const char* commonfun;
    const char* commonFunction;
};

TEST(DateText, DatesAreOnTheFixedUtc8Clock) {
    const DateCase cases[] = {
        {0, "1970-01-01 08:00:00", "01-01 08:00:00"},
        {57599, "1970-01-01 23:59:59", "01-01 23:59:59"},
        {57600, "1970-01-02 00:00:00", "01-02 00:00:00"},
        {-28800, "1970-01-01 00:00:00", "01-01 00:00:00"},
        {-28801, "1969-12-31 23:59:59", "12-31 23:59:59"},
        {kSundayAfternoon, "2024-03-10 23:30:45", "03-10 23:30:45"},
        {kSundayAfternoon + 1800, "2024-03-11 00:00:45", "03-11 00:00:45"},
        {951753600, "2000-02-29 00:00:00", "02-29 00:00:00"},
        {2147483647, "2038-01-19 11:14:07", "01-19 11:14:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Commonfun::GetTime3(c.timestamp), c.commonfun) << c.timestamp;
        EXPECT_EQ(CommonFunction::GetTime3(c.timestamp), c.commonFunction) << c.timestamp;
    }
    EXPECT_EQ(Commonfun::GetTime(0), "[b]01-01 08:00");
    EXPECT_EQ(CommonFunction::GetTime(kSundayAfternoon), "[b]03-10 23:30");
    EXPECT_EQ(Commonfun::GetTime2(kSundayAfternoon), "2024-03-10 23:30");
    EXPECT_EQ(CommonFunction::GetTime2(kSundayAfternoon), "03-10 23:30");
}

TEST(DateText, DayNumbersChangeAtMidnightUtc8) {
    const std::pair<int, int> cases[] = {
        {0, 0}, {57599, 0}, {57600, 1}, {57600 + 86399, 1}, {57600 + 86400, 2}, {2147483647, 24855},
    };
    for (const auto& [timestamp, day] : cases)
        EXPECT_EQ(CommonFunction::TimestampToDay(timestamp), day) << timestamp;
    EXPECT_EQ(Commonfun::TimeToDay(86399), 0);
    EXPECT_EQ(Commonfun::TimeToDay(86400), 1);
    EXPECT_EQ(Commonfun::TimeToDay(-1), 0);
}

// Every test here sees a fixed wall clock and zone, never the machine's.
class DateTextDevice : public ::testing::Test {
  protected:
    void SetUp() override { UseClock(kSundayAfternoon + 0.5, 0); }
    void TearDown() override { DeviceClock::SetSource({}); }
    static void UseClock(double utcNow, int offsetSeconds) {
        DeviceClock::SetSource(
            {[utcNow] { return utcNow; }, [offsetSeconds](int64_t) { return offsetSeconds; }});
    }
};

TEST_F(DateTextDevice, SystemTimeIsTheLocalWallClockReadAsUtc) {
    UseClock(kSundayAfternoon + 0.4, 3600);
    EXPECT_EQ(CommonFunction::GetSystemTime(), kSundayAfternoon + 3600);
    UseClock(kSundayAfternoon + 0.6, -5 * 3600);
    EXPECT_EQ(Commonfun::GetSystemTime(), kSundayAfternoon - 5 * 3600 + 1);
    EXPECT_EQ(Commonfun::GetTimeStamp(), Commonfun::GetSystemTime());
}

TEST_F(DateTextDevice, ZoneOffsetIsTakenAtTheInstantRead) {
    // A zone that is an hour further east from the sample instant on, as after a summer-time change.
    DeviceClock::SetSource({[] { return double{kSundayAfternoon}; },
                            [](int64_t at) { return at >= kSundayAfternoon ? 7200 : 3600; }});
    EXPECT_EQ(CommonFunction::GetSystemTime(), kSundayAfternoon + 7200);
    // The date-time of a timestamp keeps the zone's offset at the epoch.
    EXPECT_EQ(CommonFunction::TimestampToDateTime(kSundayAfternoon).Seconds(),
              int64_t{kSundayAfternoon} + 3600);
}

TEST_F(DateTextDevice, DateTimeOfATimestampIsOnTheLocalClock) {
    UseClock(0, 8 * 3600);
    DateTime local = CommonFunction::TimestampToDateTime(kSundayAfternoon);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-10 23:30:45");
    EXPECT_EQ(local.DayOfWeek(), 0);
    UseClock(0, 9 * 3600);
    EXPECT_EQ(CommonFunction::TimestampToDateTime(kSundayAfternoon).DayOfWeek(), 1);
    EXPECT_EQ(CommonFunction::TimestampToDateTime(int64_t{1} << 33).ToString("yyyy"), "2242");
}

}  // namespace
}  // namespace zumzum
