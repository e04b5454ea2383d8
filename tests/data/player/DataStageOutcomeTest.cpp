// What a finished stage gives: the experience, the layer record and the next stage on the frontier, the
// drops and the win streak, as one change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "EquipmentFixture.h"
#include "PlayerExpConfigInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/StageOutcome.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Read from the table so that the amounts below still cross exactly one level if the shipped need
// changes.
int NeedForLevel1() {
    return PlayerExpConfigInfo::GetInfoBySheetId(1, 1)->m_exp;
}

class DataStageOutcomeTest : public EquipmentTest {};

TEST_F(DataStageOutcomeTest, TheFrontierAndTheStreakFollowTheOutcome) {
    struct Case {
        const char* what;
        bool isPass;
        int played;
        int layer;
        int levelIndex;
        // Checked for stage 3 whichever stage was played, so the second case shows that a win on
        // stage 2 leaves it at 1.
        int recordOfStage3;
        int winStreak;
    } cases[] = {
        {"a win on the frontier unlocks the next stage", true, 3, 5, 4, 5, 3},
        {"a win on an older stage unlocks nothing", true, 2, 5, 3, 1, 3},
        {"a loss on the frontier keeps a deeper layer", false, 3, 5, 3, 5, 0},
        {"a shallower layer leaves the record", false, 3, 0, 3, 1, 0},
    };
    // The same player data serves all the cases, so the frontier, the record and the streak are
    // put back to 3, 1 and 2 each time. A win on stage 3 with layer 5 then gives 4, 5 and 3. A
    // loss there gives 3, 5 and 0: the deeper layer counts even without a pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalData::SetLevelIndex(3);
        LocalData::Set(LocalKeyTable::LevelLayer(3), 1);
        LocalData::SetWinStreak(2);
        data().HomeLevelIndex = c.played;
        StageOutcome outcome;
        outcome.isPass = c.isPass;
        outcome.layer = c.layer;
        data().GrantStageOutcome(outcome);
        EXPECT_EQ(data().LevelIndex(), c.levelIndex);
        EXPECT_EQ(data().GetLevelLayer(3), c.recordOfStage3);
        // Holds for the win on stage 2 as well: its layer 5 is not recorded, because stage 2 lies
        // behind the frontier.
        EXPECT_EQ(data().GetLevelLayer(2), 0);
        EXPECT_EQ(LocalData::WinStreak(), c.winStreak);
    }
}

TEST_F(DataStageOutcomeTest, TheDropsAndTheExperienceArriveWithTheirReasons) {
    Data& d = data();
    d.HomeLevelIndex = 1;
    // Only the gold reason is set by the test. The LevelWin in the level and item records below
    // therefore comes from the grant itself, and it is the same for a lost stage.
    d.ChangeTypeGold = ChangeType::LevelWin;
    ClearAll();
    StageOutcome outcome;
    outcome.isPass = false;
    outcome.addExp = NeedForLevel1() + 2;
    // The experience appears twice, in addExp and as an award line of kind 11, but must count
    // once: Need + 2 gives level 2 with a rest of 2.
    outcome.awardList = {AwardLine(1, 40), AwardLine(11, outcome.addExp)};
    outcome.equipList = {EquipInfo::NewItem(201000001)};
    outcome.scrollList = {ScrollInfo::Clone(*ScrollInfo::GetInfoById(3))};
    EXPECT_TRUE(d.GrantStageOutcome(outcome)) << "the level rose";
    EXPECT_EQ(d.lv(), 2);
    EXPECT_EQ(d.CurrExp(), 2);
    EXPECT_EQ(d.Gold(), 340);
    // The first item is the one the player already had in the bag; the drop is added behind it.
    EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}, {201000001, 1}}));
    EXPECT_EQ(d.GetScroll(3), 1);
    EXPECT_EQ(JournalOf("Level_Set"),
              Strings{"Level_Set Level=2 Time=" + Commonfun::GetTime3(kDataNow) + " Type=LevelWin"});
    // The equipment and the scroll each get a record here, while the gold and experience lines add
    // none of this kind.
    EXPECT_EQ(JournalOf("Item_Get"),
              (Strings{
                  "Item_Get TtemType=201000001 Count=1 Type=LevelWin isNew=True Level_ID=1",
                  "Item_Get TtemType=Scroll3 Count=1 Type=LevelWin isNew=True Level_ID=1",
              }));
    EXPECT_EQ(view.calls, Strings{"RollGold 300 340"}) << "no flying icons";

    ClearAll();
    // The return value speaks of the level alone, so false does not mean that the grant failed.
    EXPECT_FALSE(d.GrantStageOutcome(StageOutcome{})) << "nothing earned, no level";
}

}  // namespace
}  // namespace zumzum::test
