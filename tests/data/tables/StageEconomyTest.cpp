// The economy lint: from the shipped tables, what passing every stage with its boxes earns, against what
// both talent tracks and every equipment upgrade path cost. The figures are printed with the lint.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "data/tables/ShippedTables.h"
#include "data/tables/StageEconomy.h"

namespace zumzum::test {
namespace {

// The fixture adds nothing of its own; deriving from ShippedTablesTest lets the tests below look
// up stages and talents by id.
class StageEconomyTest : public ShippedTablesTest {};

// Check returns its figures and its problems together. The figures are printed before the problems
// are looked at, so they show up on a failing run too, and each problem becomes its own non-fatal
// failure, so that one run lists them all.
TEST_F(StageEconomyTest, EveryTalentAndUpgradePathIsReachableButNotAfterTheFirstStages) {
    const StageEconomy::Report report = StageEconomy::Check();
    std::cout << report.figures;
    RecordProperty("figures", report.figures);  // kept in the XML report too
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    EXPECT_FALSE(report.figures.empty());
}

TEST_F(StageEconomyTest, AStagePassIsItsPreviewAndTheExpectedDropBudget) {
    // A clone, because GetInfoById hands out the table's own record, and edits to it would show in
    // whatever reads stage 1 afterwards.
    LevelConfigInfo stage = LevelConfigInfo::Clone(*LevelConfigInfo::GetInfoById(1));
    stage.m_AwardKey1 = {1, 2, 11};
    // Counts pair with the keys by position: 160 gold, 10 diamonds and 80 experience.
    stage.m_AwardCount1 = {160, 10, 80};  // the previewed diamonds are not what drops
    // The expected diamonds are each count times its chances: 0 * 51 + 5 * 30 + 10 * 20 = 350,
    // over the 101 values a draw can take, about 3.47.
    stage.m_diamondAwardNum = {0, 5, 10};
    stage.m_diamondAwardCount = {50, 30, 20};
    stage.m_AwardNum = {1, 2};
    stage.m_AwardCount = {0.7f, 0.3f};  // cut to 0 and 0: the first count every time
    // The mean of 2, 3 and 4 is 3 scrolls, shared among six kinds, so 0.5 of each.
    stage.m_MaxScroll = {2, 5};         // 2, 3 or 4
    const EconomyAmounts pass = StageEconomy::StagePass(stage);
    EXPECT_EQ(pass[AwardType::Gold], 160);
    EXPECT_EQ(pass[AwardType::Exp], 80);
    // A draw from 0 to 100 both ends: 51 chances for 0 diamonds, 30 for 5, 20 for 10.
    EXPECT_DOUBLE_EQ(pass[AwardType::Diamond], 350.0 / 101);
    EXPECT_DOUBLE_EQ(pass.equipment, 1);
    for (AwardType kind : {AwardType::Scroll01, AwardType::Scroll06})
        EXPECT_DOUBLE_EQ(pass[kind], 3.0 / 6) << "six scroll kinds drawn alike";
    EXPECT_EQ(pass[AwardType::Stone], 0) << "stones come from boxes only";
}

TEST_F(StageEconomyTest, APurchaseIsReachedOnceOrAfterMoreWinsOrNever) {
    EconomyAmounts run;
    run[AwardType::Gold] = 1000;
    run[AwardType::Stone] = 50;
    // Exactly the experience for level 3, so a purchase at level 3 needs no replay and one at
    // level 4 does.
    run[AwardType::Exp] = StageEconomy::ExperienceToLevel(3);
    // What one more win adds. It holds no stones, so a shortage of stones can't be made up by
    // replaying.
    EconomyAmounts replay;
    replay[AwardType::Gold] = 300;
    replay[AwardType::Exp] = 10;

    const auto purchase = [](AwardType kind, double amount, int level) {
        EconomyPurchase p;
        p.name = "test";
        p.cost[kind] = amount;
        p.level = level;
        return p;
    };
    // Gold shows the rounding: 1700 - 1000 leaves 700, and at 300 a win that takes 3 wins, not
    // 2.33. The level 4 row divides the experience gap by the 10 a replay earns, with the cast
    // cutting any fraction.
    const struct {
        const char* what;
        EconomyPurchase purchase;
        bool reachable;
        long long morePasses;
    } cases[] = {
        {"covered by the run", purchase(AwardType::Gold, 1000, 3), true, 0},
        {"gold after more wins", purchase(AwardType::Gold, 1700, 1), true, 3},
        {"stones beyond the boxes", purchase(AwardType::Stone, 51, 1), false, 0},
        {"a level the run does not reach", purchase(AwardType::Gold, 0, 4), true,
         static_cast<long long>((StageEconomy::ExperienceToLevel(4) - StageEconomy::ExperienceToLevel(3)) /
                                10)},
        {"a level beyond the level table", purchase(AwardType::Gold, 0, 999), false, 0},
    };
    for (const auto& c : cases) {
        const EconomyReach reach = StageEconomy::ReachOf(c.purchase, run, replay);
        EXPECT_EQ(reach.reachable, c.reachable) << c.what;
        EXPECT_EQ(reach.morePasses, c.morePasses) << c.what;
        // The shortfall text is filled only when a purchase is out of reach; needing more wins
        // leaves it empty.
        EXPECT_EQ(reach.shortfall.empty(), c.reachable) << c.what;
    }
    // No cost and level 1, so the flag alone puts it out of reach.
    EconomyPurchase unobtainable = purchase(AwardType::Gold, 0, 1);
    unobtainable.obtainable = false;
    EXPECT_EQ(StageEconomy::ReachOf(unobtainable, run, replay).shortfall,
              "no drop and no combine gives the item");
}

TEST_F(StageEconomyTest, TalentTracksCostTheirNodesInPurchaseOrder) {
    const std::vector<EconomyPurchase> talents = StageEconomy::TalentPurchases();
    // The lines below index the first two entries, so a shorter list has to stop the test here.
    ASSERT_GE(talents.size(), 2u);
    const TalentInfo* first = TalentInfo::GetInfoById(1);
    const TalentInfo* second = TalentInfo::GetInfoById(2);
    EXPECT_EQ(talents[0].track, 1);
    EXPECT_EQ(talents[0].cost[AwardType::Gold], first->m_Gold);
    // Costs are running totals: reaching the second talent includes the gold of the first.
    EXPECT_EQ(talents[1].cost[AwardType::Gold], first->m_Gold + second->m_Gold);
    const auto secondTrack =
        std::find_if(talents.begin(), talents.end(), [](const auto& t) { return t.track == 2; });
    ASSERT_NE(secondTrack, talents.end());
    EXPECT_EQ(secondTrack->name, "second-track talent 1");
    // The running total starts anew with each track, so no gold of the first track is counted
    // here.
    EXPECT_EQ(secondTrack->cost[AwardType::Gold], 0);
}

}  // namespace
}  // namespace zumzum::test
