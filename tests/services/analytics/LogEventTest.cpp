/*
 * Checks the builder at the centre of analytics: Track names a record, Add collects its fields,
 * and Send or a user call passes them to the sink. The builder is one shared instance that keeps
 * its name and fields after sending, so the tests look closely at what stays and what Track
 * clears. They also cover running without a sink, the debug line and the conversion of values to
 * text.
 */
#include "services/analytics/LogEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/MyDebug.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using zumzum::AnalyticsValue;
using zumzum::LogEvent;
using zumzum::UserPropertyOp;
using Pairs = std::vector<std::pair<std::string, AnalyticsValue>>;

// The recorder belongs to LogEvent once it is moved in, so the raw pointer is taken first and is
// valid until the sink is changed.
class LogEventTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto sink = std::make_unique<zumzum::test::RecordingAnalyticsSink>();
        recorded = sink.get();
        LogEvent::I().SetSink(std::move(sink));
    }
    void TearDown() override {
        LogEvent::I().SetSink(nullptr);
        zumzum::MyDebug::isLog = false;
    }
    zumzum::test::RecordingAnalyticsSink* recorded = nullptr;
};

TEST_F(LogEventTest, FieldsKeepTheOrderOfTheFirstAddAndTheLastValue) {
    // Level_ID is added twice, first as 3 and then as 4. It must appear once, in its first place,
    // with the later value. Nothing reaches the sink before Send.
    LogEvent::I()
        .Track("Level_Start")
        .Add("Level_ID", 3)
        .Add("LevelType", "New")
        .Add("WinStreak", 0)
        .Add("Level_ID", 4)
        .Add("isNew", true)
        .Add("ratio", 0.5f)
        .Add("value", 0.25)
        .Add("name", std::string("x"))
        .Send(false);
    ASSERT_EQ(recorded->records.size(), 1u);
    const auto& record = recorded->records[0];
    EXPECT_EQ(record.eventName, "Level_Start");
    EXPECT_FALSE(record.userOp.has_value());
    EXPECT_FALSE(record.toAttribution);
    EXPECT_EQ(record.Pairs(), (Pairs{{"Level_ID", 4},
                                     {"LevelType", std::string("New")},
                                     {"WinStreak", 0},
                                     {"isNew", true},
                                     {"ratio", 0.5f},
                                     {"value", 0.25},
                                     {"name", std::string("x")}}))
        << "a replaced key keeps its place; a text literal stays text";
}

TEST_F(LogEventTest, TrackStartsAFreshRecordAndUserCallsKeepTheFields) {
    LogEvent::I().Track("First").Add("a", 1).Add("b", 2).Send(true);
    // An empty name is enough here, because a user record is told apart by its operation. This
    // Track also drops the fields a and b of the record before.
    LogEvent::I().Track("").Add("Money", 300).UserSet();
    // No Track comes between the user calls, so each of them sends the same Money field again.
    LogEvent::I().UserAdd();
    LogEvent::I().UserSetOnce();
    LogEvent::I().Track("Second").Send(true);

    const auto& r = recorded->records;
    // One event, three user calls and one more event. The last has no fields, which shows that
    // Track cleared Money.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_TRUE(r[0].toAttribution);
    EXPECT_EQ(r[0].Pairs(), (Pairs{{"a", 1}, {"b", 2}}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(r[i].Pairs(), (Pairs{{"Money", 300}})) << i;
    EXPECT_EQ(r[1].userOp, UserPropertyOp::Set);
    EXPECT_EQ(r[2].userOp, UserPropertyOp::Add);
    EXPECT_EQ(r[3].userOp, UserPropertyOp::SetOnce);
    EXPECT_EQ(r[4].eventName, "Second");
    EXPECT_TRUE(r[4].Pairs().empty());
}

TEST_F(LogEventTest, WithoutASinkRecordsAreDropped) {
    LogEvent::I().SetSink(nullptr);
    LogEvent::I().Track("Lost").Add("a", 1).Send(true);
    LogEvent::I().UserSet();
    // Only the delivery is skipped without a sink; the builder still takes the name, and neither
    // Send nor UserSet may fail.
    EXPECT_EQ(LogEvent::I().EventName(), "Lost");
}

TEST_F(LogEventTest, DebugLineListsEveryFieldOnlyWhileLogging) {
    LogEvent::I().Track("Coins_Get").Add("CoinNum", 50).Add("Type", "LevelWin").Add("isNew", false);
    zumzum::test::LogCapture log;
    // The line is made from the builder's current fields, so no record has to be sent. With the
    // switch off the call must write nothing at all.
    LogEvent::DebugLog("Coins_Get", LogEvent::I().Fields());
    EXPECT_TRUE(log.lines.empty());
    zumzum::MyDebug::isLog = true;
    LogEvent::DebugLog("Coins_Get", LogEvent::I().Fields());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text,
              "<b><color=#FFA500>Coins_Get</color>  =>  "
              "[<b><color=yellow>CoinNum</color></b> = <b><color=#00FFFF>50</color> </b>]  ,  "
              "[<b><color=yellow>Type</color></b> = <b><color=#00FFFF>LevelWin</color> </b>]  ,  "
              "[<b><color=yellow>isNew</color></b> = <b><color=#00FFFF>False</color> </b>]  ,  </b>");
}

// Flags are written with a capital letter, as True and False. Floats use the shortest text for
// their own precision, so 0.1f gives 0.1 and not the longer digits of the double nearest to it,
// and large values switch to an exponent.
TEST(AnalyticsValueTextTest, NumbersAndFlagsAsText) {
    struct Case {
        AnalyticsValue value;
        const char* text;
    };
    const Case cases[] = {
        {-12, "-12"},       {true, "True"}, {false, "False"},
        {0.1f, "0.1"},      {2.5, "2.5"},   {std::string("文"), "文"},
        {1.0e20f, "1e+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zumzum::ToText(c.value), c.text);
}

}  // namespace
