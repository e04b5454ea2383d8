/*
 * Checks the economy events, which take only their amounts or names from the caller and read the
 * rest from a player value source. The fixture gives LogEventGold a fake source and LogEvent a
 * recorder, so a call such as Coins_Get(50) runs through both and ends as a record that can be
 * compared field by field. Both hooks are shared state and must be removed after each test. The
 * remaining tests cover the coloured debug line and a call made while no source is set.
 */
#include "services/analytics/LogEventGold.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/MyDebug.h"
#include "services/analytics/LogEvent.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using zumzum::AnalyticsValue;
using zumzum::LogEvent;
using zumzum::LogEventGold;
using Pairs = std::vector<std::pair<std::string, AnalyticsValue>>;

// Player values with a distinct value per getter, so a record that reads the wrong one shows it.
class PlayerValues final : public zumzum::EconomyReportSource {
  public:
    std::string_view ChangeTypeGoldName() const override { return "LevelWin"; }
    std::string_view ChangeTypeDiamondName() const override { return "Stores"; }
    std::string_view ChangeTypeStoneName() const override { return "BreakDownEquip"; }
    std::string_view ChangeTypePowerName() const override { return "EntryLevel"; }
    std::string_view ChangeTypelvName() const override { return "GM"; }
    std::string_view ChangeTypeTalentName() const override { return "Talent"; }
    std::string_view ChangeTypeTalentRName() const override { return "Box"; }
    std::string_view ChangeTypeItemName() const override { return "UnEquip"; }
    std::string_view ReasonName() const override { return "Resurgence"; }
    bool isNewUsed() const override { return true; }
    // Ends up as Level_ID in the records that carry the common tail, next to isNew from isNewUsed.
    int LevelIndex() const override { return 12; }
    // Sent as Curr by the two Power records and as Remaining by Deduct_Energy. A get of 5 still
    // reports 30, so the amount is not added to the current value.
    int Power() const override { return 30; }
    int lv() const override { return 7; }
    int Talent() const override { return 4; }
    int TalentR() const override { return 9; }
    // Level_Set is expected to show this moment as 16:07:08, eight hours ahead of UTC, so the
    // record's time text does not follow the UTC clock.
    int NetworkTimeNow() const override { return 1709626028; }  // 2024-03-05 08:07:08 UTC
};

// Makes the expected value a std::string, because a char pointer could also convert to bool.
std::string Text(const char* s) {
    return s;
}

// The source is handed over as a plain pointer to the values member, so the fixture keeps
// ownership and must take the pointer back before it is destroyed.
class LogEventGoldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto sink = std::make_unique<zumzum::test::RecordingAnalyticsSink>();
        recorded = sink.get();
        LogEvent::I().SetSink(std::move(sink));
        LogEventGold::SetSource(&values);
    }
    void TearDown() override {
        LogEventGold::SetSource(nullptr);
        LogEvent::I().SetSink(nullptr);
        // The debug switch is global; left on, it would make the events of later tests write log
        // lines.
        zumzum::MyDebug::isLog = false;
    }
    PlayerValues values;
    zumzum::test::RecordingAnalyticsSink* recorded = nullptr;
};

TEST_F(LogEventGoldTest, EachRecordKindSendsItsFieldsInOrderToBothServices) {
    struct Case {
        std::function<void()> raise;
        const char* event;
        Pairs fields;
    };
    // Most economy records end with these two fields, in this order.
    const Pairs tail{{"isNew", true}, {"Level_ID", 12}};
    // Takes the head by value and appends the tail to that copy, so the shared tail stays
    // unchanged. Coins_Get(50) thus expects CoinNum, Type, isNew and Level_ID.
    auto with = [&](Pairs head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Level_Set, Talent_Set and TalentR_Set are listed without the tail. Amounts pass through as
    // given: a use keeps its minus sign, as in -20, and an item count of 0 still sends a record.
    const Case cases[] = {
        {[] { LogEventGold::Coins_Get(50); }, "Coins_Get",
         with({{"CoinNum", 50}, {"Type", Text("LevelWin")}})},
        {[] { LogEventGold::Coins_Use(-20); }, "Coins_Use",
         with({{"CoinNum", -20}, {"Type", Text("LevelWin")}})},
        {[] { LogEventGold::Diamond_Get(5); }, "Diamond_Get",
         with({{"DiamondNum", 5}, {"Type", Text("Stores")}})},
        {[] { LogEventGold::Diamond_Use(-5); }, "Diamond_Use",
         with({{"DiamondNum", -5}, {"Type", Text("Stores")}})},
        {[] { LogEventGold::Stone_Get(3); }, "Stone_Get",
         with({{"StoneNum", 3}, {"Type", Text("BreakDownEquip")}})},
        {[] { LogEventGold::Stone_Use(-3); }, "Stone_Use",
         with({{"StoneNum", -3}, {"Type", Text("BreakDownEquip")}})},
        {[] { LogEventGold::Power_Get(5); }, "Power_Get",
         with({{"Count", 5}, {"Type", Text("EntryLevel")}, {"Curr", 30}})},
        {[] { LogEventGold::Power_Use(-10); }, "Power_Use",
         with({{"Count", -10}, {"Type", Text("EntryLevel")}, {"Curr", 30}})},
        {[] { LogEventGold::Deduct_Energy(); }, "Deduct_Energy",
         with({{"Remaining", 30}, {"reason", Text("Resurgence")}})},
        {[] { LogEventGold::Level_Set(); },
         "Level_Set",
         {{"Level", 7}, {"Time", Text("2024-03-05 16:07:08")}, {"Type", Text("GM")}}},
        {[] { LogEventGold::Talent_Set(); }, "Talent_Set", {{"Index", 4}, {"Type", Text("Talent")}}},
        {[] { LogEventGold::TalentR_Set(); }, "TalentR_Set", {{"Index", 9}, {"Type", Text("Box")}}},
        {[] { LogEventGold::Item_Get("10101", 1); }, "Item_Get",
         with({{"TtemType", Text("10101")}, {"Count", 1}, {"Type", Text("UnEquip")}})},
        {[] { LogEventGold::Item_Use("Scroll3", 0); }, "Item_Use",
         with({{"TtemType", Text("Scroll3")}, {"Count", 0}, {"Type", Text("UnEquip")}})},
        {[] { LogEventGold::Home_Button_Click(zumzum::ButtonType::powerAdd); }, "Home_Button_Click",
         with({{"type", Text("powerAdd")}})},
        {[] { LogEventGold::LevelBox_Reward("Box 3"); }, "LevelBox_Reward", with({{"des", Text("Box 3")}})},
    };
    for (const auto& c : cases) {
        recorded->records.clear();
        c.raise();
        ASSERT_EQ(recorded->records.size(), 1u) << c.event;
        const auto& record = recorded->records[0];
        EXPECT_EQ(record.eventName, c.event);
        // An empty userOp marks the record as an event and not as a change to a user property.
        EXPECT_FALSE(record.userOp.has_value()) << c.event;
        // Here every listed event goes to attribution. The Deduct_Energy of LogEvent itself has
        // the same name but other fields and stays out of attribution, so the two are not
        // interchangeable.
        EXPECT_TRUE(record.toAttribution) << c.event;
        EXPECT_EQ(record.Pairs(), c.fields) << c.event;
    }
}

TEST_F(LogEventGoldTest, DebugLineFollowsTheRecord) {
    // The switch must be on before the event is raised, since the line is written during the call.
    zumzum::MyDebug::isLog = true;
    zumzum::test::LogCapture log;
    LogEventGold::Talent_Set();
    ASSERT_EQ(log.lines.size(), 1u);
    // Each field is followed by the separator, the last one included, so the line ends with a
    // comma and the closing tag.
    EXPECT_EQ(log.lines[0].text,
              "<b><color=#FFA500>Talent_Set</color>  =>  "
              "[<b><color=yellow>Index</color></b> = <b><color=#00FFFF>4</color> </b>]  ,  "
              "[<b><color=yellow>Type</color></b> = <b><color=#00FFFF>Talent</color> </b>]  ,  </b>");
}

TEST_F(LogEventGoldTest, WithoutASourceNothingIsSent) {
    LogEventGold::SetSource(nullptr);
    // The debug switch is not turned on in this test, so the notice about the missing source does
    // not depend on it.
    zumzum::test::LogCapture log;
    LogEventGold::Coins_Get(50);
    EXPECT_TRUE(recorded->records.empty());
    EXPECT_TRUE(log.Contains("no economy report source for Coins_Get"));
}

}  // namespace
