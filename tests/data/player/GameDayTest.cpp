/*
 * Checks that the game day counts calendar days from the launch, starting at 1 and turning at
 * 00:00 UTC, which is 08:00 in UTC+8.
 */
#include "data/player/GameDay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zumzum {
namespace {

struct DayCase {
    const char* what;
    int64_t now;
    int launchTime;
    int gameDay;
};

// 1699920000 is 2023-11-14 00:00 UTC, 08:00 in UTC+8.
constexpr int kDayStart = 1699920000;
// Seconds in a day. The elapsed time alone does not decide: a launch 60 seconds before the turn
// and a time 60 seconds after it are 120 seconds apart, yet give day 2.
constexpr int kDay = 86400;

const DayCase kDays[] = {
    {"no server time yet", 120, 0, 1},
    {"the first second", kDayStart, kDayStart, 1},
    {"07:59:59 UTC+8 the next morning", kDayStart + kDay - 1, kDayStart, 1},
    {"08:00 UTC+8 the next morning", kDayStart + kDay, kDayStart, 2},
    {"23:59 UTC launch, 00:01 UTC next day", kDayStart + kDay + 60, kDayStart + kDay - 60, 2},
    {"a week later", kDayStart + 7 * kDay + 3600, kDayStart + 3600, 8},
    {"late in the store's range", 2147483647, 2147483647 - kDay, 2},
};

TEST(GameDayTest, TheGameDayTurnsAt0800InUtc8AndTheFirstDayIsOne) {
    for (const DayCase& day : kDays)
        EXPECT_EQ(GameDay::Of(day.now, day.launchTime), day.gameDay) << day.what;
}

}  // namespace
}  // namespace zumzum
