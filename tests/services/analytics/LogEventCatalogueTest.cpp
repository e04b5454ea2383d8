// The catalogue's records beyond the economy: the launch, the stage start, the impression revenue, the
// milestone families and the records without a raiser, each with its name, fields in order and sinks;
// and the game's sink, which hands every record to the SDK bridges.
#include <gtest/gtest.h>

#include <functional>

#include "services/analytics/LogEvent.h"
#include "services/analytics/LogEventLogin.h"
#include "services/analytics/SdkAnalyticsSink.h"
#include "services/sdk/AppsflyerSDK.h"
#include "services/sdk/FacebookSDK.h"
#include "services/sdk/ThinkingAnalyticsSDK.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingAndroidClass.h"

namespace zumzum::test {
namespace {
using Pairs = std::vector<std::pair<std::string, AnalyticsValue>>;
using Kind = AnalyticsRecord::Kind;

// Spells an expected text as std::string. A bare char pointer converts implicitly to bool, so this
// leaves no doubt about which kind of value is meant.
std::string Text(const char* text) {
    return text;
}

// Puts a recorder into the shared LogEvent for each test and keeps a plain pointer to it. LogEvent
// owns the recorder, so the pointer is good only until the next SetSink.
class LogEventCatalogueTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        recorded = sink.get();
        LogEvent::I().SetSink(std::move(sink));
    }
    void TearDown() override {
        // The sink is dropped while the engine is still up, the reverse of the order in SetUp.
        LogEvent::I().SetSink(nullptr);
        EngineTest::TearDown();
    }
    /// (kind, name) of every record, in order.
    std::vector<std::pair<Kind, std::string>> Sent() const {
        std::vector<std::pair<Kind, std::string>> sent;
        for (const AnalyticsRecord& record : recorded->records)
            sent.emplace_back(record.kind, record.eventName);
        return sent;
    }
    RecordingAnalyticsSink* recorded = nullptr;
};

TEST_F(LogEventCatalogueTest, EachEventSendsItsFieldsInOrderToItsServices) {
    struct Case {
        // Stored as a function so that the event is raised inside the loop, after the records are
        // cleared, and not while the table is being built.
        std::function<void()> raise;
        const char* event;
        Pairs fields;
        // In this table the launch events and Level_Start go to attribution as well; the other
        // events stay with analytics.
        bool toAttribution;
    };
    LogEvent& log = LogEvent::I();
    // Arguments and fields do not share one order. Level_Start(4, true, 1, 2, true) sends
    // WinStreak 2 before Level_num 1, although the 1 is passed first, so swapping the two ints in
    // a call would show up here.
    const Case cases[] = {
        {[] { LogEventLogin::Start_Login(true, false); },
         "Start_Login",
         {{"FirstBegin", true}, {"IsNew", false}},
         true},
        {[] { LogEventLogin::Start_Begin_Game(true); }, "Start_Begin_Game", {{"IsNew", true}}, true},
        {[] { LogEventLogin::LoginDaily_Firstday(3); }, "LoginDaily_Firstday", {{"day", 3}}, true},
        {[&] { log.Level_Start(4, true, 1, 2, true); },
         "Level_Start",
         {{"Level_ID", 4}, {"LevelType", Text("New")}, {"WinStreak", 2}, {"Level_num", 1}, {"isNew", true}},
         true},
        // The trailing blank of "Continue " is what the peers reading the data expect.
        {[&] { log.Level_Start(4, false, 1, 0, false); },
         "Level_Start",
         {{"Level_ID", 4},
          {"LevelType", Text("Continue ")},
          {"WinStreak", 0},
          {"Level_num", 1},
          {"isNew", false}},
         true},
        {[&] { log.Activity_Victories_Victory(2, 5); },
         "Activity_Victories_Victory",
         {{"VictoryNum", 2}, {"VictoryMaxNum", 5}},
         false},
        {[&] { log.Activity_Victories_Fail(0, 5); },
         "Activity_Victories_Fail",
         {{"VictoryNum", 0}, {"VictoryMaxNum", 5}},
         false},
        {[&] { log.Ads_NoAdsOpen("home"); }, "NoAds_Open", {{"Type", Text("home")}}, false},
        {[&] { log.LevelBox_Reward("gold", 3, "chest"); },
         "LevelBox_Reward",
         {{"RewardType", Text("gold")}, {"BoxLevel", 3}, {"TaskItem", Text("chest")}},
         false},
        {[&] { log.ModelBox_Reward("gold", 2, "chest"); },
         "ModelBox_Reward",
         {{"RewardType", Text("gold")}, {"BoxModel", 2}, {"TaskItem", Text("chest")}},
         false},
        {[&] { log.Deduct_Energy(25); }, "Deduct_Energy", {{"Remaining_energy", 25}}, false},
        {[&] { log.NoAds_Banner_Buy(); }, "NoAds_Banner_Buy", {}, false},
        {[&] { log.Facebook_Share_Click("a"); }, "Facebook_Share_Click", {{"Type", Text("a")}}, false},
        {[&] { log.Facebook_Share_Jump("b"); }, "Facebook_Share_Jump", {{"Type", Text("b")}}, false},
        {[&] { log.Facebook_Share_Reward("c"); }, "Facebook_Share_Reward", {{"Type", Text("c")}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        recorded->records.clear();
        c.raise();
        // Stops the test when nothing was sent, as the next line would otherwise read the first
        // element of an empty vector.
        ASSERT_EQ(recorded->records.size(), 1u);
        const AnalyticsRecord& record = recorded->records[0];
        EXPECT_EQ(record.kind, Kind::Event);
        EXPECT_EQ(record.eventName, c.event);
        // Compares keys, values and order in one go. NoAds_Banner_Buy expects an empty list, so a
        // field added to it fails as well.
        EXPECT_EQ(record.Pairs(), c.fields);
        EXPECT_EQ(record.toAttribution, c.toAttribution);
    }
}

TEST_F(LogEventCatalogueTest, AMilestoneValueAddsItsOwnAttributionAndSocialEvents) {
    // 7 is in the milestone list, so four records come out: the general pair af_Level and
    // fb_Level, then the pair with the value in its name. Attribution precedes social within each
    // pair.
    LogEvent::I().AF_Level(7);
    EXPECT_EQ(Sent(), (std::vector<std::pair<Kind, std::string>>{{Kind::Attribution, "af_Level"},
                                                                 {Kind::Social, "fb_Level"},
                                                                 {Kind::Attribution, "af_Level_7"},
                                                                 {Kind::Social, "fb_Level_7"}}));
    // The milestone's number is only in the event name; the field key stays "Level" and holds the
    // plain value 7.
    EXPECT_EQ(recorded->records[2].Pairs(), (Pairs{{"Level", 7}}));
    recorded->records.clear();
    // A value outside the list still sends the general pair, just without the two numbered events.
    LogEvent::I().AF_Level(21);
    EXPECT_EQ(Sent(), (std::vector<std::pair<Kind, std::string>>{{Kind::Attribution, "af_Level"},
                                                                 {Kind::Social, "fb_Level"}}))
        << "21 is no milestone";
    recorded->records.clear();
    // The callback is given the social milestone's name, and returning true stops that event from
    // being sent. The attribution milestone is not affected, so it becomes the last record;
    // without the callback's answer fb_InsertionADs_150 would follow it.
    LogEvent::I().TrackArrayAF("InsertionADs", 150, LogEvent::_AF_InsertionADs,
                               [](const std::string& social) { return social == "fb_InsertionADs_150"; });
    EXPECT_EQ(Sent().back(), (std::pair<Kind, std::string>{Kind::Attribution, "af_InsertionADs_150"}))
        << "the callback keeps the social milestone back";
    recorded->records.clear();
    // The first login has no number to report, so its field is sent with an empty text instead of
    // being left out.
    LogEvent::I().AF_FirstLogin();
    EXPECT_EQ(Sent(), (std::vector<std::pair<Kind, std::string>>{{Kind::Attribution, "af_First_Login"},
                                                                 {Kind::Social, "fb_First_Login"}}));
    EXPECT_EQ(recorded->records[0].Pairs(), (Pairs{{"First_Login", Text("")}}));
}

// Guards the lists against a value lost or added in an edit. With 45 levels the last index is 44,
// so the final check also pins the end of the list.
TEST_F(LogEventCatalogueTest, TheMilestoneListsHoldTheirCountsOfValues) {
    EXPECT_EQ(std::size(LogEvent::_AF_AdRewardAD), 23u);
    EXPECT_EQ(std::size(LogEvent::_AF_InsertionADs), 28u);
    EXPECT_EQ(std::size(LogEvent::_AF_Level), 45u);
    EXPECT_EQ(LogEvent::_AF_Level[44], 2100);
}

TEST_F(LogEventCatalogueTest, TheGamesSinkHandsEachRecordToItsBridges) {
    // The recorders take the place of the three bridge classes and note each call as text. They
    // are registered before the first record is sent, so no call is missed.
    auto analytics = RecordingAndroidClass::Register(ThinkingAnalyticsSDK::kClassName);
    auto attribution = RecordingAndroidClass::Register(AppsflyerSDK::kClassName);
    auto social = RecordingAndroidClass::Register(FacebookSDK::kClassName);
    // This replaces the fixture's recorder, so the recorded pointer must not be used in the rest
    // of this test.
    LogEvent::I().SetSink(std::make_unique<SdkAnalyticsSink>());
    // Send(true) reaches analytics and attribution, Send(false) only analytics. That is why
    // Ads_Suc appears in both expected lists and Ads_Click in one.
    LogEvent::I().Track("Ads_Suc").Add("value", 0.1f).Add("AdsType", "AdRevive").Send(true);
    LogEvent::I().Track("Ads_Click").Add("AdsType", "AdRevive").Send(false);
    // User property records need no event name. They go to the analytics bridge alone, as userAdd
    // and userSet.
    LogEvent::I().Track("").Add("AdsNum", 1).UserAdd();
    LogEvent::I().Track("").Add("Power", 20).UserSet();
    // Called without a number, it reports 1 here. As 1 is a milestone too, each of the two
    // services gets a general event and one ending in _1.
    LogEvent::I().AF_AdRewardAD();
    // Timers and super properties are calls on the sink rather than records, and only the
    // analytics bridge receives them.
    LogEvent::I().TimeEvent("Level_Start");
    AnalyticsFields super;
    super.Set("channel", std::string("desk"));
    LogEvent::I().SetSuperProperties(super);
    const std::string json = "org.json.JSONObject";
    // The doubled braces are part of the recorded text: the JSON object's own braces stand inside
    // a second pair that follows the class name. The float is expected as 0.1, without widening
    // digits.
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{
                  "track(\"Ads_Suc\", " + json + R"({{"value":0.1,"AdsType":"AdRevive"}}))",
                  "track(\"Ads_Click\", " + json + R"({{"AdsType":"AdRevive"}}))",
                  "userAdd(" + json + R"({{"AdsNum":1}}))", "userSet(" + json + R"({{"Power":20}}))",
                  "timeEvent(\"Level_Start\")", "setSuperProperties(" + json + R"({{"channel":"desk"}}))"}));
    EXPECT_EQ(attribution->calls,
              (std::vector<std::string>{
                  "sendEvent(\"Ads_Suc\", " + json + R"({{"value":0.1,"AdsType":"AdRevive"}}))",
                  "sendEvent(\"af_AdRewardAD\", " + json + R"({{"AdRewardAD":1}}))",
                  "sendEvent(\"af_AdRewardAD_1\", " + json + R"({{"AdRewardAD":1}}))"}));
    // Social events are passed on by name only; the AdRewardAD field that attribution receives
    // does not appear here.
    EXPECT_EQ(social->calls, (std::vector<std::string>{"logAppEvent(\"fb_AdRewardAD\")",
                                                       "logAppEvent(\"fb_AdRewardAD_1\")"}));
}

}  // namespace
}  // namespace zumzum::test
