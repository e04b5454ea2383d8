#include "foundation/utils/DateTime.h"

#include <gtest/gtest.h>

namespace zumzum {
namespace {

TEST(DateTime, WeekdaysDatesAndDayStepsAcrossTheEpoch) {
    struct Case {
        int64_t seconds;
        int dayOfWeek;
        const char* date;
    };
    const Case cases[] = {
        {0, 4, "1970-01-01 00:00:00"},  // a Thursday
        {-1, 3, "1969-12-31 00:00:00"},        {3 * 86400 - 1, 6, "1970-01-03 00:00:00"},
        {3 * 86400, 0, "1970-01-04 00:00:00"}, {1710084645, 0, "2024-03-10 00:00:00"},
    };
    for (const auto& c : cases) {
        DateTime t = DateTime::FromSeconds(c.seconds);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.seconds;
        EXPECT_EQ(t.Date().ToString("yyyy-MM-dd HH:mm:ss"), c.date) << c.seconds;
    }
    DateTime sunday = DateTime::FromSeconds(1710084645);
    EXPECT_EQ(sunday.AddDays(1).DayOfWeek(), 1);
    EXPECT_EQ(sunday.AddDays(-7).ToString("MM-dd HH:mm"), "03-03 15:30");
    EXPECT_LT(sunday.Date(), sunday);
    EXPECT_EQ(sunday.AddDays(1).Date(), sunday.Date().AddDays(1));
}

TEST(DateTime, PatternsFillTheirFieldsAndKeepOtherCharacters) {
    DateTime t = DateTime::FromSeconds(951825845);  // 2000-02-29 12:04:05
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2000-02-29 12:04:05");
    EXPECT_EQ(t.ToString("[b]MM-dd HH:mm"), "[b]02-29 12:04");
    EXPECT_EQ(t.ToString("y M d H m s yyy"), "y M d H m s yyy");
    EXPECT_EQ(t.ToString("ssmmHHddMMyyyy"),
              "0504122902"
              "2000");
    EXPECT_EQ(t.ToString(""), "");
}

}  // namespace
}  // namespace zumzum
