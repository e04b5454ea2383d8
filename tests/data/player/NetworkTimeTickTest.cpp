// The one-second tick of the player data and the three-second save with its day-change line and weekly mark.
#include <gtest/gtest.h>

#include <string>

#include "NetworkTimeFixture.h"
#include "foundation/core/MyDebug.h"
#include "support/LogCapture.h"
#include "support/ReadableName.h"

namespace zumzum::test {
namespace {

// Follows the two periodic jobs of the clock: the one-second tick, counted by the fixture's hook,
// and the three-second save, seen through the stored time and the weekly mark. Tests that need a
// known time store an earlier run before they create the clock, since the first frame already
// continues from it and saves. Both jobs run in that first frame, and its step counts towards
// their first period.
TEST_F(NetworkTimeTest, TheFirstFrameSendsTheRequestAndRunsBothTicksWithoutWaitingForTheAnswer) {
    server.Delay(200);
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    Frames(1, 0.25f);
    EXPECT_EQ(engine::HttpClient::Main().Pending(), 1u);
    EXPECT_EQ(countDowns, 1);
    EXPECT_TRUE(m_data.Store().HasKey("LocalKeyServerTimeBefore"));
    Settle();
    EXPECT_TRUE(NetworkTime::isServerTime);
}

struct ScaleCase {
    float timeScale;
    /// Calls of the one-second tick in 4 s of 0.25 s frames.
    int countDowns;
};

// The first call comes in the first pass, even while paused; the loop counts scaled time after that.
const ScaleCase kScales[] = {{0, 1}, {1, 5}, {2, 9}};

class TickScaleTest : public NetworkTimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TickScaleTest, TicksCountScaledTimeAndNowDoesNot) {
    StoreEarlierRun(kServerTime);
    engine::Time::SetTimeScale(GetParam().timeScale);
    CreateClock();
    // At scale 1 the ticks come in frames 1, 4, 8, 12 and 16; at scale 2 in frame 1 and every
    // second frame up to 16. Now starts at the first frame, so 3.75 s of real time have passed at
    // each scale, which reads as 3.
    Frames(16, 0.25f);
    EXPECT_EQ(countDowns, GetParam().countDowns);
    EXPECT_EQ(NetworkTime::Now(), kServerTime + 3);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, TickScaleTest, ::testing::ValuesIn(kScales), [](const auto& info) {
    return "Scale" + test::ReadableNumber(info.param.timeScale);
});

TEST_F(NetworkTimeTest, TheTicksEndWithTheClocksObject) {
    NetworkTime* clock = CreateClock();
    Frames(4, 0.25f);
    ASSERT_EQ(countDowns, 2);
    // The 20 frames that follow are 5 s, enough for several more ticks if the loop outlived its
    // object.
    engine::Object::Destroy(clock->gameObject());
    Frames(20, 0.25f);
    EXPECT_EQ(countDowns, 2);
}

struct SaveCase {
    int frame;
    int saved;
};

// Continued from kServerTime at a first frame of 0.25 s: saves in frames 1, 12 and 24, each storing Now.
const SaveCase kSaves[] = {
    {1, kServerTime}, {11, kServerTime}, {12, kServerTime + 2}, {23, kServerTime + 2}, {24, kServerTime + 5}};

TEST_F(NetworkTimeTest, EveryThreeSecondsTheCurrentTimeIsSaved) {
    StoreEarlierRun(kServerTime);
    CreateClock();
    int frame = 0;
    for (const SaveCase& save : kSaves) {
        // The cases hold frame numbers counted from the start, so only the difference is run.
        // Frame 12 is 2.75 s after the first frame and saves 2 more seconds; frame 24 is 5.75 s
        // after it and saves 5. Frames 11 and 23 show that nothing is saved one frame early.
        Frames(save.frame - frame, 0.25f);
        frame = save.frame;
        EXPECT_EQ(NetworkTime::ServerTimeBefore(), save.saved) << "frame " << frame;
    }
}

// 1699977600 is 2023-11-15 00:00 in UTC+8.
TEST_F(NetworkTimeTest, ASaveAcrossMidnightInUtc8WritesTheDayChangeLineOnce) {
    // Two seconds before midnight: the first save falls on the old day, the one 3 s later on the
    // new day, and the saves after that stay within it.
    StoreEarlierRun(1699977598);
    LogCapture log;
    MyDebug::isLog = true;
    CreateClock();
    Frames(1, 0);
    Frames(40, 0.25f);
    MyDebug::isLog = false;
    int lines = 0;
    for (const LoggedLine& line : log.lines)
        if (line.text == "<b><color=yellow>换天重刷数据</color></b>") ++lines;
    EXPECT_EQ(lines, 1);
}

// A row gives the stored mark, the time the clock continues from, the device zone in seconds east
// of UTC, and the mark expected after one save.
struct WeekCase {
    const char* name;
    int storedMark;
    int now;
    int zoneOffset;
    int expectedMark;
};

// 2023-11-13 is a Monday: 1699833600 is its 00:00 UTC. kServerTime is the Tuesday after it.
constexpr int kMondayUtc = 1699833600;
constexpr int kSundayNoonUtc = 1700395200;
// Seven days after kMondayUtc and 12 hours after kSundayNoonUtc. A Sunday is measured against this
// following Monday, not the one before it.
constexpr int kNextMondayUtc = 1700438400;

// The bound is Monday 00:00 in the device's zone: at 28800 s east it lies at kMondayUtc - 28800. A
// mark exactly there stays, while one second earlier it moves to now + 129600. A mark of 0 takes
// now first and is then compared like any other, so on a Sunday it moves at once.
const WeekCase kWeeks[] = {
    {"FirstSaveMidWeekTakesNow", 0, kServerTime, 0, kServerTime},
    {"FirstSaveOnASundayLooksToTheNextMonday", 0, kSundayNoonUtc, 0, kSundayNoonUtc + 129600},
    {"MarkBeforeThisMondayMovesPastNow", kMondayUtc - 1, kServerTime, 0, kServerTime + 129600},
    {"MarkAtThisMondayStays", kMondayUtc, kServerTime, 0, kMondayUtc},
    {"MarkAfterNowStays", kServerTime + 129600, kServerTime, 0, kServerTime + 129600},
    {"MarkBeforeTheNextMondayOnASunday", kNextMondayUtc - 1, kSundayNoonUtc, 0, kSundayNoonUtc + 129600},
    {"LocalMondayInUtc8", kMondayUtc - 28800, kServerTime, 28800, kMondayUtc - 28800},
    {"LocalSundayInUtc8", kMondayUtc - 28801, kServerTime, 28800, kServerTime + 129600},
};

class WeekMarkTest : public NetworkTimeTest, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(WeekMarkTest, TheMarkMovesWhenItIsOlderThanThisWeeksMondayOnTheDeviceClock) {
    const WeekCase& week = GetParam();
    UseZone(week.zoneOffset);
    StoreEarlierRun(week.now);
    LocalData::Set(LocalKeyTable::LastWeekClearTime, week.storedMark);
    CreateClock();
    // A frame of no time keeps Now equal to the row's time, so the expected mark is exact to the
    // second.
    Frames(1, 0);
    EXPECT_EQ(NetworkTime::LastWeekClearTime(), week.expectedMark);
}

INSTANTIATE_TEST_SUITE_P(Weeks, WeekMarkTest, ::testing::ValuesIn(kWeeks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumzum::test
