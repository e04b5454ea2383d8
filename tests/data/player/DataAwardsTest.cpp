// Scroll counts and reward lists: item records, the 0..9999 bounds, the listed kinds, and reward lists
// stored at once with the rolling counters and flying icons started afterwards.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "BoxInfo.gen.h"
#include "DataFixture.h"
#include "ScrollInfo.gen.h"
#include "data/player/LocalData.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Item records carry the reason set here, which is why the expected lines below read
// Type=LevelWin.
class DataAwardsTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        data().ChangeTypeItem = ChangeType::LevelWin;
    }
};

// One change to a scroll count: the count before, the amount added, the records expected and the
// count stored afterwards.
struct ScrollCase {
    const char* what;
    int type;
    int start;
    int added;
    Strings journal;
    int stored;
};

TEST_F(DataAwardsTest, AddingScrollsReportsTheRequestedChangeAndStoresItWithinBounds) {
    // The record states the amount asked for, not the amount that fitted: 9995 + 10 stops at 9999
    // but is reported as 10, and 3 - 5 stops at 0 but is reported as -5. The sign decides between
    // Item_Get and Item_Use, and an amount of 0 leaves no record.
    const ScrollCase cases[] = {
        {"over the top",
         1,
         9995,
         10,
         {"Item_Get TtemType=Scroll1 Count=10 Type=LevelWin isNew=True Level_ID=1"},
         9999},
        {"below zero",
         2,
         3,
         -5,
         {"Item_Use TtemType=Scroll2 Count=-5 Type=LevelWin isNew=True Level_ID=1"},
         0},
        {"a plain gain",
         6,
         1,
         2,
         {"Item_Get TtemType=Scroll6 Count=2 Type=LevelWin isNew=True Level_ID=1"},
         3},
        {"nothing added", 4, 5, 0, {}, 5},
    };
    for (const ScrollCase& c : cases) {
        // Writes the saved value directly, so the starting count is in place without going through
        // AddScroll and its limits.
        LocalData::SetInt("LocalKeyScroll" + std::to_string(c.type), c.start);
        ClearJournal();
        data().AddScroll(c.type, c.added);
        EXPECT_EQ(Journal(), c.journal) << c.what;
        EXPECT_EQ(data().GetScroll(c.type), c.stored) << c.what;
    }
}

TEST_F(DataAwardsTest, TypesOutsideOneToSixAreIgnored) {
    Data& player = data();
    // The values just outside both ends of the range, and a negative one. Reading such a type
    // gives 0 instead of failing.
    for (int type : {0, 7, -1}) {
        player.AddScroll(type, 5);
        EXPECT_EQ(player.GetScroll(type), 0);
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(DataAwardsTest, ScrollsByEquipmentTypeAreTheCountsOfThatNumber) {
    Data& player = data();
    player.AddScroll(EquitType::Shoe, 3);
    player.AddScroll(EquitType::Shoe, -1);
    // Shoe is type 6, so 3 - 1 = 2 has to appear under the numbered getter as well as under the
    // enum.
    EXPECT_EQ(player.Scroll6(), 2);
    EXPECT_EQ(player.GetScroll(EquitType::Shoe), 2);
    EXPECT_EQ(player.GetScroll(EquitType::Weapon), player.Scroll1());
}

TEST_F(DataAwardsTest, TheNamedScrollSettersReachTheirOwnCount) {
    Data& player = data();
    struct Named {
        int type;
        void (Data::*set)(int);
        int (Data::*get)() const;
    };
    // Pairs every numbered setter with its getter through member pointers, so a single loop covers
    // all six.
    const Named counts[] = {{1, &Data::SetScroll1, &Data::Scroll1}, {2, &Data::SetScroll2, &Data::Scroll2},
                            {3, &Data::SetScroll3, &Data::Scroll3}, {4, &Data::SetScroll4, &Data::Scroll4},
                            {5, &Data::SetScroll5, &Data::Scroll5}, {6, &Data::SetScroll6, &Data::Scroll6}};
    // All counts are set before the first is read, each to a different value from 11 to 16. A
    // setter that reached its neighbour's count would leave a wrong number behind.
    for (const Named& count : counts)
        (player.*count.set)(10 + count.type);
    for (const Named& count : counts) {
        EXPECT_EQ((player.*count.get)(), 10 + count.type);
        EXPECT_EQ(player.GetScroll(count.type), 10 + count.type);
        EXPECT_EQ(ScrollInfo::GetInfoById(count.type)->OwnerCount(), 10 + count.type);
    }
    ClearJournal();
    // Count 3 already holds 10 + 3 = 13, so this stores no change.
    player.SetScroll3(13);
    EXPECT_TRUE(Journal().empty()) << "the same count reports nothing";
}

TEST_F(DataAwardsTest, TheScrollListNamesKindsOwnedTwiceOrMore) {
    Data& player = data();
    // One scroll is below the threshold of two, so type 1 stays off the list even though it is
    // owned.
    player.SetScroll1(1);
    player.SetScroll2(2);
    player.SetScroll5(7);
    std::vector<int> kinds;
    for (const ScrollInfo* row : player.ScrollList())
        kinds.push_back(row->m_Id);
    EXPECT_EQ(kinds, (std::vector<int>{2, 5}));
    EXPECT_TRUE(player.isScroll());
    // Leaves the counts 1, 1 and 0, none of which reaches two.
    player.SetScroll2(1);
    player.SetScroll5(0);
    EXPECT_FALSE(player.isScroll());
}

TEST_F(DataAwardsTest, AScrollListAddsOneOfEachEntry) {
    Data& player = data();
    // Repeated entries are not merged: three scrolls of type 4 add three and write three records,
    // and the one of type 2 makes the fourth.
    player.AddScrollList({ScrollOf(4), ScrollOf(4), ScrollOf(4), ScrollOf(2)});
    EXPECT_EQ(player.Scroll4(), 3);
    EXPECT_EQ(player.Scroll2(), 1);
    EXPECT_EQ(JournalOf("Item_Get").size(), 4u);
}

TEST_F(DataAwardsTest, ARewardListIsStoredAtOnceAndTheGoldCounterOnlyRollsTheShownValue) {
    Data& player = data();
    player.ChangeTypeGold = ChangeType::GM;
    // The first number is the kind and the second the amount. Kind 1 is gold, kind 7 lands in
    // scroll 3, and kind 11 is experience, which Award leaves alone.
    player.Award({AwardLine(1, 50), AwardLine(11, 20), AwardLine(7, 2)}, false);
    EXPECT_EQ(player.Gold(), 350);
    EXPECT_EQ(player.Scroll3(), 2);
    EXPECT_EQ(player.CurrExp(), 0) << "experience is the caller's";
    EXPECT_EQ(Journal(), (Strings{"Coins_Get CoinNum=50 Type=GM isNew=True Level_ID=1", "user Money=300",
                                  "post ItemUpdataGoldUpdata",
                                  "Item_Get TtemType=Scroll3 Count=2 Type=LevelWin isNew=True Level_ID=1"}));
    // The counter gets the old and new value, 300 and 350, although the stored gold is already
    // final. The scroll line causes no view call.
    EXPECT_EQ(view.calls, Strings{"RollGold 300 350"});
}

TEST_F(DataAwardsTest, WithAnimationTheIconsFlyForTheCurrenciesAndEnergy) {
    Data& player = data();
    player.Award({AwardLine(1, 50), AwardLine(2, 5), AwardLine(3, 10), AwardLine(4, 6), AwardLine(7, 2)},
                 true);
    EXPECT_EQ(player.Gold(), 350);
    EXPECT_EQ(player.Diamond(), 5);
    // The 10 granted bring the energy from 30 to 40.
    EXPECT_EQ(player.Power(), 40) << "a reward may take energy above the maximum";
    EXPECT_EQ(player.Stone(), 6);
    // Effects follow the order of the lines, with the counter before the icons. Energy and stone
    // only send icons, and scrolls send nothing.
    EXPECT_EQ(view.calls, (Strings{"RollGold 300 350", "FlyGold 50", "RollDiamond 0 5", "FlyDiamond 5",
                                   "FlyPower 10", "FlyStone 6"}));
}

TEST_F(DataAwardsTest, TwoGoldLinesEachAddTheirAmount) {
    Data& player = data();
    player.Award({AwardLine(1, 50), AwardLine(1, 70)}, false);
    EXPECT_EQ(player.Gold(), 420);
    // Each roll starts where the one before ended, so 300 to 350 is followed by 350 to 420, not by
    // one roll over the sum of 120.
    EXPECT_EQ(view.calls, (Strings{"RollGold 300 350", "RollGold 350 420"}));
    EXPECT_EQ(JournalOf("Coins_Get").size(), 2u);
}

TEST_F(DataAwardsTest, UnknownKindsAndEmptyListsGrantNothing) {
    Data& player = data();
    AwardInfo unknown = AwardLine(1, 10);
    // Starts from a valid gold line and changes only the kind, so the amount of 10 is there to be
    // granted if the kind were not checked.
    unknown.m_Id = 12;
    player.Award({unknown}, true);
    player.Award({}, true);
    EXPECT_EQ(player.Gold(), 300);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(DataAwardsTest, WithoutAViewTheRewardIsStillStored) {
    Data& player = data();
    // Detaches the view, so the flying icons asked for below have nowhere to go while the reward
    // itself must still count.
    player.SetView(nullptr);
    player.Award({AwardLine(2, 9)}, true);
    EXPECT_EQ(player.Diamond(), 9);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(DataAwardsTest, AThrowingListenerDoesNotUndoTheRewardList) {
    Data& player = data();
    // The stone line comes first in the list, so this exception is raised while the gold line's
    // notifications are still to come. It must end as a log entry and not reach the caller.
    DispathMethod::registerEvent(DataTexts::kStoneUpdata,
                                 DispathMethod::MethodDelgate::FromLambda(
                                     [](const std::any&) { throw std::runtime_error("cell destroyed"); }));
    LogCapture log;
    player.Award({AwardLine(4, 3), AwardLine(1, 5)}, false);
    EXPECT_TRUE(log.Contains("a listener of"));
    // Reads the store directly, with -1 as the default, so a value that was never saved cannot
    // pass for a real count.
    EXPECT_EQ(m_store.Store().GetInt("LocalKeyStone", -1), 3);
    // The starting 300 plus the 5 from the second line.
    EXPECT_EQ(m_store.Store().GetInt("LocalKeyGold", -1), 305);
}

class DataBoxClaimTest : public DataAwardsTest {
  protected:
    // front() needs a table with at least one row for this argument. The reference leads to the
    // row itself, so a claim made through it shows in later checks.
    BoxInfo& FirstBox() { return *BoxInfo::GetAllInfo(1).front(); }
};

TEST_F(DataBoxClaimTest, AClaimStoresTheFlagAndTheRewardWithTheBoxReason) {
    BoxInfo& box = FirstBox();
    Data& player = data();
    // A refused claim must leave the box unclaimed, or it could not be claimed later.
    EXPECT_FALSE(player.ClaimBox(box)) << "not reached yet";
    EXPECT_FALSE(box.isAlready());
    // Moves the player to the level and layer the box asks for, which is what turns the refusal
    // above into a success.
    player.SetLevelLayer(box.m_Level, box.m_Layer);
    LocalData::SetLevelIndex(box.m_Level);
    ClearJournal();

    ASSERT_TRUE(player.ClaimBox(box));
    EXPECT_TRUE(box.isAlready());
    // The claim replaces the reasons itself, so the currency records name the box whatever was set
    // before.
    EXPECT_EQ(player.ChangeTypeGold, ChangeType::Box);
    EXPECT_EQ(player.ChangeTypeStone, ChangeType::Box);
    EXPECT_EQ(player.ChangeTypeDiamond, ChangeType::Box);
    EXPECT_EQ(player.ChangeTypePower, ChangeType::Box);
    int gold = 300;
    Strings effects;
    // The expectation is built from the box's own award lines, so it holds for whatever amounts
    // the table contains. The running total matters when there are several gold lines, since each
    // roll starts at the previous result.
    for (const AwardInfo& line : box.AwardList())
        if (line.m_Id == 1) {
            effects.push_back("RollGold " + std::to_string(gold) + " " + std::to_string(gold + line.Count));
            effects.push_back("FlyGold " + std::to_string(line.Count));
            gold += line.Count;
        }
    EXPECT_EQ(player.Gold(), gold);
    Strings goldEffects;
    // Other rewards in the box add calls of their own, so only those with Gold in their name are
    // compared, in the order they were made.
    for (const std::string& call : view.calls)
        if (call.find("Gold") != std::string::npos) goldEffects.push_back(call);
    EXPECT_EQ(goldEffects, effects);

    ClearJournal();
    // The stored flag blocks a second claim, which must change neither the gold nor the journal.
    EXPECT_FALSE(player.ClaimBox(box)) << "claimed once";
    EXPECT_EQ(player.Gold(), gold);
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace zumzum::test
