// The stage frontier, layer records, counters and the per-day and first-time flags of the player data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/player/LocalData.h"
#include "engine/device/DeviceInfo.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

class DataProgressTest : public DataTest {};

TEST_F(DataProgressTest, RaisingTheFrontierReportsTheStageClearedAndTellsTheHomeScreen) {
    LocalData::SetLevelIndex(5);
    Data& player = data();
    // The reported MaxLevel is the stage just cleared, one below the new frontier: 6 gives 5. The
    // item position post carries the same lowered number.
    player.SetLevelIndex(6);
    EXPECT_EQ(player.LevelIndex(), 6);
    EXPECT_EQ(Journal(), (Strings{"user MaxLevel=5", "post ItemHomeEventUpdate 6",
                                  "post ItemHomeEventChoose 6", "post PanelHomeEventUpdateItemPos 5"}));
    ClearJournal();
    // Moving the frontier back still tells the home screen, with 5 and 4, but sends no MaxLevel
    // record.
    player.SetLevelIndex(5);
    EXPECT_EQ(Journal(), (Strings{"post ItemHomeEventUpdate 5", "post ItemHomeEventChoose 5",
                                  "post PanelHomeEventUpdateItemPos 4"}));
}

TEST_F(DataProgressTest, LayerRecordsLiveUnderTheStageNumber) {
    Data& player = data();
    EXPECT_EQ(player.GetLevelLayer(12), 0);
    player.SetLevelLayer(12, 7);
    EXPECT_EQ(player.GetLevelLayer(12), 7);
    // Read straight from the store with a default of -1, so a key that was never written cannot
    // pass for a stored value.
    EXPECT_EQ(m_store.Store().GetInt("LevelLayer12", -1), 7);
    // The key of stage 1 would be a prefix of "LevelLayer12", but the two records stay apart.
    EXPECT_EQ(player.GetLevelLayer(1), 0);
}

TEST_F(DataProgressTest, CountersBroadcastOrReportTheirNewValue) {
    Data& player = data();
    player.SetBoxIndex(3);
    player.SetAdsNum(4);
    EXPECT_EQ(player.BoxIndex(), 3);
    EXPECT_EQ(player.AdsNum(), 4);
    // The two setters announce themselves differently: the box index as a post without a payload,
    // the ad count as a user property without a post.
    EXPECT_EQ(Journal(), (Strings{"post PanelEventUpdateBox", "user AdsNum=4"}));
}

TEST_F(DataProgressTest, TheFirstSkillPickFlag) {
    Data& player = data();
    // The flag reads as true while nothing is stored.
    EXPECT_TRUE(player.isFristSelectSkill());
    player.SetisFristSelectSkill(false);
    EXPECT_FALSE(player.isFristSelectSkill());
    EXPECT_EQ(m_store.Store().GetInt("IsFristSelectSkill", -1), 0);
}

// The game day turns at 00:00 UTC; the first server time came at 23:59 UTC.
TEST_F(DataProgressTest, TheDailyFirstStartFlagTurnsWithTheGameDay) {
    constexpr int64_t kDay = 86400;
    // Rounds up to the next whole UTC day: 1700000000 / 86400 is 19675 in whole days, so midnight
    // is 19676 * 86400 = 1700006400, 6400 seconds after kDataNow.
    const int64_t midnight = (kDataNow / kDay + 1) * kDay;
    LocalData::SetLaunchTime(static_cast<int>(midnight - 60));
    Data& player = data();
    SetNow(midnight - 1);
    EXPECT_EQ(player.GameDay(), 1);
    EXPECT_TRUE(player.isNewUsed());
    EXPECT_TRUE(player.DayFirstBegin());
    player.SetDayFirstBegin(false);
    EXPECT_FALSE(player.DayFirstBegin());
    // On game day 1 the flag is stored under a key that ends in 1.
    EXPECT_EQ(m_store.Store().GetInt("LocalKeyDayFirstBegin1", -1), 0);

    // Only 60 seconds have passed since the first server time, yet this is day 2: days are counted
    // by the calendar, not in spans of 24 hours from the start. The flag is true again without
    // anyone resetting it.
    SetNow(midnight);
    EXPECT_EQ(player.GameDay(), 2);
    EXPECT_FALSE(player.isNewUsed());
    EXPECT_TRUE(player.DayFirstBegin()) << "a new game day starts uncounted";
    player.SetDayFirstBegin(false);
    EXPECT_FALSE(player.DayFirstBegin());

    // The last second of day 2 still sees the flag cleared on that day, and one second later it is
    // true again.
    SetNow(midnight + kDay - 1);
    EXPECT_EQ(player.GameDay(), 2);
    EXPECT_FALSE(player.DayFirstBegin());
    SetNow(midnight + kDay);
    EXPECT_TRUE(player.DayFirstBegin());
}

TEST_F(DataProgressTest, TheRecordsCarryTheFirstDayMarkAndTheFrontier) {
    // Three days back puts today past the first game day, which gives isNew=False. The type reads
    // UnKnown because no reason was set for the stones.
    LocalData::SetLaunchTime(static_cast<int>(kDataNow - 3 * 86400));
    LocalData::SetLevelIndex(4);
    data().SetStone(2);
    EXPECT_EQ(JournalOf("Stone_Get"), Strings{"Stone_Get StoneNum=2 Type=UnKnown isNew=False Level_ID=4"});
}

TEST_F(DataProgressTest, DeviceTexts) {
    // Only the identifier is given here, so the other two texts show their fallback.
    engine::DeviceInfo::SetDeviceUniqueIdentifier("device-42");
    EXPECT_EQ(Data::DeviceID(), "device-42");
    EXPECT_EQ(Data::VERSION(), "Unknown");
    EXPECT_EQ(Data::MODEL(), "Unknown");
}

}  // namespace
}  // namespace zumzum::test
