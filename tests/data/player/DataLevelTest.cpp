// Level and experience through the player data, over the shipped level table: every level step is one
// record and broadcast, levels and rest are stored together, and the top level holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFixture.h"
#include "PlayerExpConfigInfo.gen.h"
#include "data/player/LocalData.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

class DataLevelTest : public DataTest {
  protected:
    // The result is dereferenced unchecked, so `level` must have a row in the table, from 1 to
    // Top().
    static int Need(int level) { return PlayerExpConfigInfo::GetInfoBySheetId(1, level)->m_exp; }
    /// The highest level of the shipped table.
    static int Top() { return static_cast<int>(PlayerExpConfigInfo::GetAllInfo(1).size()); }
    // The time is taken from kDataNow, so the expected text matches only while a test leaves the
    // server clock where SetUp put it.
    static std::string LevelSet(int level, const char* type) {
        return "Level_Set Level=" + std::to_string(level) + " Time=" + Commonfun::GetTime3(kDataNow) +
               " Type=" + type;
    }
};

TEST_F(DataLevelTest, ExperienceCoveringSeveralLevelsStepsThroughEachWithItsRecord) {
    Data& player = data();
    player.ChangeTypelv = ChangeType::LevelWin;
    // Need(1) is used up going to level 2 and Need(2) going to level 3, which leaves 5.
    EXPECT_TRUE(player.AddLvValue(Need(1) + Need(2) + 5));
    EXPECT_EQ(player.lv(), 3);
    EXPECT_EQ(player.CurrExp(), 5);
    // A level step gives its record, then the level post, then the progress post. The last
    // progress post belongs to no step: it announces the rest of 5.
    EXPECT_EQ(Journal(),
              (Strings{LevelSet(2, "LevelWin"), "post ItemUpdataLvUpdata", "post ItemUpdataLvProgressUpdata",
                       LevelSet(3, "LevelWin"), "post ItemUpdataLvUpdata", "post ItemUpdataLvProgressUpdata",
                       "post ItemUpdataLvProgressUpdata"}));
}

TEST_F(DataLevelTest, ExperienceBelowTheNeedIsOnlyStored) {
    Data& player = data();
    // One point short of the need. The return value says whether a level was gained, not whether
    // the experience was stored.
    EXPECT_FALSE(player.AddLvValue(Need(1) - 1));
    EXPECT_EQ(player.lv(), 1);
    EXPECT_EQ(player.CurrExp(), Need(1) - 1);
    EXPECT_EQ(Journal(), Strings{"post ItemUpdataLvProgressUpdata"});
    EXPECT_EQ(player.ProgressDes(), std::to_string(Need(1) - 1) + "/" + std::to_string(Need(1)));
    EXPECT_FLOAT_EQ(player.ProgressValue(), static_cast<float>(Need(1) - 1) / static_cast<float>(Need(1)));
    EXPECT_EQ(player.LvDes(), "1");
}

TEST_F(DataLevelTest, TheClimbStopsAtTheTopAndKeepsItsRest) {
    // Written before the first data() call, so the player data wakes on this level.
    LocalData::Setlv(Top() - 1);
    Data& player = data();
    // Need(Top() - 1) pays for the one step that is left. The rest, Need(Top()) + 7, would cover a
    // further level but stays as it is, because there is none to climb to.
    EXPECT_TRUE(player.AddLvValue(Need(Top() - 1) + Need(Top()) + 7));
    EXPECT_EQ(player.lv(), Top());
    EXPECT_EQ(player.CurrExp(), Need(Top()) + 7);
    EXPECT_TRUE(player.isFullLevel());
    EXPECT_EQ(player.ProgressDes(), "Max");
    EXPECT_FLOAT_EQ(player.ProgressValue(), 1.0f);
    // At the top the level text is one lower than lv(), whereas at level 1 it shows the level
    // itself.
    EXPECT_EQ(player.LvDes(), std::to_string(Top() - 1));
}

TEST_F(DataLevelTest, AtTheTopAnAmountReachingTheNeedLeavesNothingAndTheLevelHolds) {
    LocalData::Setlv(Top());
    LocalData::SetlvProgress(3);
    Data& player = data();
    // Unlike the climb that ends at the top, starting there drops the experience once the need is
    // reached: 3 + Need(Top()) becomes 0, not 3.
    EXPECT_FALSE(player.AddLvValue(Need(Top())));
    EXPECT_EQ(player.CurrExp(), 0);
    // From the top the setter does not go down either, and the refused call leaves no record.
    player.Setlv(1);
    EXPECT_EQ(player.lv(), Top());
    EXPECT_TRUE(JournalOf("Level_Set").empty());
}

TEST_F(DataLevelTest, TheLevelSetterMovesOnlyBetweenLevelsTheTableHas) {
    Data& player = data();
    player.ChangeTypelv = ChangeType::GM;
    player.Setlv(5);
    EXPECT_EQ(player.lv(), 5);
    // Setting the level already held gives no second record, as the single line expected at the
    // end shows.
    player.Setlv(5);
    LogCapture log;
    player.Setlv(Top() + 1);
    player.Setlv(0);
    EXPECT_EQ(player.lv(), 5);
    EXPECT_TRUE(log.Contains("no level"));
    EXPECT_EQ(JournalOf("Level_Set"), Strings{LevelSet(5, "GM")});
}

TEST_F(DataLevelTest, SettingTheExperienceClimbsOneLevelAtMost) {
    Data& player = data();
    // Need(1) is taken off once, and Need(2) + 1 stays although it covers the next level too.
    // AddLvValue would go on to level 3 with the same amount. Setting a smaller experience
    // afterwards does not take the level back.
    player.SetCurrExp(Need(1) + Need(2) + 1);
    EXPECT_EQ(player.lv(), 2);
    EXPECT_EQ(player.CurrExp(), Need(2) + 1);
    player.SetCurrExp(1);
    EXPECT_EQ(player.lv(), 2);
    EXPECT_EQ(player.CurrExp(), 1);
}

TEST_F(DataLevelTest, AStoredLevelWithoutARowIsReportedWhenThePlayerDataWakesAndReadsAsTheTop) {
    LocalData::Setlv(Top() + 5);
    // Has to stand before data(), because the missing row is reported while the player data wakes.
    LogCapture log;
    Data& player = data();
    EXPECT_TRUE(log.Contains("no row for the stored level"));
    // Callers of GetLevelProp must expect null here. The calls below it handle that by treating
    // the player as being at the top.
    EXPECT_EQ(player.GetLevelProp(), nullptr);
    EXPECT_TRUE(player.isFullLevel());
    EXPECT_FALSE(player.AddLvValue(10));
    EXPECT_EQ(player.ProgressDes(), "Max");
    EXPECT_FALSE(player.isUnlockSystemEquip());
}

}  // namespace
}  // namespace zumzum::test
