// The clock's states: no time, continued from an earlier run, server time; which answers count; what is
// stored with an answer and what a later run finds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NetworkTimeFixture.h"
#include "data/player/GameDay.h"
#include "data/player/StoredTime.h"
#include "foundation/core/MyDebug.h"
#include "support/FailingPreferenceStore.h"
#include "support/LogCapture.h"
#include "support/ReadableName.h"

namespace zumzum::test {
namespace {

struct StateCase {
    const char* name;
    /// The time an earlier run saved after a server answer, if any.
    std::optional<int> earlierRun;
    /// The server's answer body, or none when no server is set.
    std::optional<std::string> answer;
    /// Epoch seconds of Now at the first frame; 10 s later Now is 10 more.
    int64_t nowAtFirstFrame;
    bool answered;
};

constexpr int kEarlier = 1690000000;

const StateCase kStates[] = {
    {"NoTime", std::nullopt, std::nullopt, 0, false},
    {"Continued", kEarlier, std::nullopt, kEarlier, false},
    {"Answered", std::nullopt, "1700000000", kServerTime, true},
    {"AnsweredAfterContinuing", kEarlier, "1700000000", kServerTime, true},
    {"AnswerInWhiteSpace", std::nullopt, " 1700000000\r\n", kServerTime, true},
    {"LatestStorableAnswer", std::nullopt, "2147483647", 2147483647, true},
    {"NonNumericAnswer", std::nullopt, "soon", 0, false},
    {"EmptyAnswer", kEarlier, "", kEarlier, false},
    {"FractionalAnswer", std::nullopt, "1700000000.5", 0, false},
    {"ZeroAnswer", kEarlier, "0", kEarlier, false},
    {"NegativeAnswer", std::nullopt, "-1700000000", 0, false},
    {"AnswerBefore2020", std::nullopt, "1577836799", 0, false},
    {"AnswerBeyondTheStore", kEarlier, "2147483648", kEarlier, false},
    {"HugeAnswer", std::nullopt, "99999999999999999999", 0, false},
};

class ClockStateTest : public NetworkTimeTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ClockStateTest, NowFollowsTheStateAndAnAnswerIsStoredOnlyWhenItCounts) {
    const StateCase& state = GetParam();
    if (state.earlierRun) StoreEarlierRun(*state.earlierRun);
    if (state.answer) {
        server.Answer(200, *state.answer);
        NetworkTime::SetServerBaseUrl(server.BaseUrl());
    }
    CreateClock();
    Frames(1, 0);
    Settle();
    EXPECT_EQ(NetworkTime::Now(), state.nowAtFirstFrame);
    Frames(40, 0.25f);
    EXPECT_EQ(NetworkTime::Now(), state.nowAtFirstFrame + 10);
    EXPECT_EQ(NetworkTime::isServerTime, state.answered);
    EXPECT_EQ(NetworkTime::isServerTimeBefore(), state.answered || state.earlierRun.has_value());
    EXPECT_EQ(LocalData::LaunchTime(), state.answered ? state.nowAtFirstFrame : 0);
    EXPECT_EQ(LoginTimeRecords().size(), state.answered ? 1u : 0u);
    // The last save, at 9 s, held within the store's range.
    EXPECT_EQ(NetworkTime::ServerTimeBefore(), StoredTime::FromSeconds(state.nowAtFirstFrame + 9));
}

INSTANTIATE_TEST_SUITE_P(States, ClockStateTest, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkTimeTest, FirstAnswerOfAnInstallSetsTheLaunchTimeAndSendsTheLoginTimeOnce) {
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    LogCapture log;
    MyDebug::isLog = true;
    CreateClock();
    Frames(1, 0);
    Settle();
    MyDebug::isLog = false;
    EXPECT_TRUE(log.Contains("<color=#00FFFF>网络时间加载完毕</color>"));
    ASSERT_EQ(LoginTimeRecords().size(), 1u);
    AnalyticsRecord login = LoginTimeRecords().front();
    EXPECT_EQ(login.userOp, UserPropertyOp::Set);
    EXPECT_EQ(login.eventName, "");
    EXPECT_EQ(login.Pairs(), (std::vector<std::pair<std::string, AnalyticsValue>>{
                                 {"LoginTime", std::string("2023-11-14 22:13:20.000")}}));

    NextRun();
    server.Answer(200, "1700100000");
    CreateClock();
    Frames(1, 0);
    Settle();
    EXPECT_EQ(NetworkTime::Now(), 1700100000);
    EXPECT_EQ(LocalData::LaunchTime(), kServerTime);
    EXPECT_EQ(LoginTimeRecords().size(), 1u);
}

// Until the next save the stored time would still be the one counted before the answer, and a run that
// continued from it would start near 1970.
TEST_F(NetworkTimeTest, AnAnswerStoresTheTimeTogetherWithTheMark) {
    server.Delay(200);
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    Frames(13, 0.25f);  // saves at 0.25 s (Now 0) and 3 s (Now 3) while the answer is on its way
    EXPECT_EQ(NetworkTime::ServerTimeBefore(), 3);
    Settle();
    EXPECT_EQ(NetworkTime::ServerTimeBefore(), kServerTime);

    NextRun();
    CreateClock();
    Frames(1, 0);
    EXPECT_EQ(NetworkTime::Now(), kServerTime);
}

TEST_F(NetworkTimeTest, AStoreFailureWithTheAnswerLeavesNoHalfStoredState) {
    server.Delay(100);
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    Frames(1, 0);                                       // the first save, before the answer
    FailingPreferenceStore failing(m_data.Store(), 3);  // the launch time, after the mark and the time
    LocalData::SetStore(&failing);
    LogCapture log;
    Settle();
    EXPECT_EQ(failing.Writes(), 3);
    LocalData::SetStore(&m_data.Store());
    EXPECT_FALSE(NetworkTime::isServerTimeBefore());
    EXPECT_EQ(LocalData::LaunchTime(), 0);
    EXPECT_TRUE(LoginTimeRecords().empty());
}

TEST_F(NetworkTimeTest, ALaterOfflineRunContinuesFromTheLastSaveAndJumpsWhenTheServerAnswers) {
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    Frames(1, 0);
    Settle();
    Frames(40, 0.25f);  // saves at 0, 3, 6 and 9 s
    ASSERT_EQ(NetworkTime::ServerTimeBefore(), kServerTime + 9);

    NextRun();
    NetworkTime::SetServerBaseUrl("");
    Frames(8, 0.25f);  // the new process has run 2 s before the clock's first frame
    CreateClock();
    Frames(1, 0.25f);
    EXPECT_EQ(NetworkTime::Now(), kServerTime + 9);
    Frames(20, 0.25f);
    EXPECT_EQ(NetworkTime::Now(), kServerTime + 14);
    EXPECT_FALSE(NetworkTime::isServerTime);

    // The offline run saved last at 5 s: its first period lost the first frame's step.
    NextRun();
    server.Answer(200, "1700003600");
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    Frames(1, 0);
    EXPECT_EQ(NetworkTime::Now(), kServerTime + 11);
    Settle();
    EXPECT_EQ(NetworkTime::Now(), 1700003600);
}

TEST_F(NetworkTimeTest, AFirstRunWithoutNetworkStaysOnDayOneAndLeavesNothingToContinueFrom) {
    CreateClock();
    Frames(80, 0.25f);
    EXPECT_EQ(GameDay::Today(), 1);
    EXPECT_EQ(NetworkTime::ServerTimeBefore(), 18);
    EXPECT_FALSE(NetworkTime::isServerTimeBefore());

    NextRun();
    CreateClock();
    Frames(1, 0);
    EXPECT_EQ(NetworkTime::Now(), 0);
}

class TestTimeShiftTest : public NetworkTimeTest, public ::testing::WithParamInterface<int> {};

TEST_P(TestTimeShiftTest, ShiftsNowAtOnceAndMarksServerTimeForLaterRuns) {
    const int shift = GetParam();
    CreateClock();
    Frames(1, 0);
    Frames(8, 0.25f);
    NetworkTime::SetTestTime(shift);
    EXPECT_EQ(NetworkTime::Now(), 2 + shift);
    EXPECT_TRUE(NetworkTime::isServerTime);
    EXPECT_TRUE(NetworkTime::isServerTimeBefore());

    NextRun();
    StoreEarlierRun(kServerTime);
    CreateClock();
    Frames(1, 0);
    NetworkTime::SetTestTime(shift);
    EXPECT_EQ(NetworkTime::Now(), kServerTime + shift);
    EXPECT_EQ(NetworkTime::ServerTimeBefore(), kServerTime + shift);
    NextRun();
    CreateClock();
    Frames(1, 0);
    EXPECT_EQ(NetworkTime::Now(), kServerTime + shift);
}

// The developer panel's four buttons.
INSTANTIATE_TEST_SUITE_P(PanelShifts, TestTimeShiftTest, ::testing::Values(-60, 60, -3600, 3600),
                         [](const auto& info) { return test::ReadableNumber(info.param) + "s"; });

struct DayClockCase {
    int64_t now;
    int64_t dayNow;
    int64_t zore;
};

// 1699977600 is 2023-11-15 00:00 in UTC+8 (16:00 UTC the day before).
const DayClockCase kDayClocks[] = {
    {1699977600, 0, 1699977600},
    {1699977599, 86399, 1699977600},
    {1700006400, 28800, 1700064000},
    {-3600, 25200, -28800},
};

TEST_F(NetworkTimeTest, DayNowCountsFromMidnightInUtc8AndZoreFromTheUtcDay) {
    for (const DayClockCase& day : kDayClocks) {
        NetworkTime::TimeStart = day.now;
        NetworkTime::GameTime = engine::Time::unscaledTimeAsDouble();
        EXPECT_EQ(NetworkTime::DayNow(), day.dayNow) << day.now;
        EXPECT_EQ(NetworkTime::Zore(), day.zore) << day.now;
    }
}

}  // namespace
}  // namespace zumzum::test
