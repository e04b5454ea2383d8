/*
 * Checks how a stage's drop budget is drawn from a level row and how it is then spent.
 * ResolveStageDrop turns the row's lists into counts, remaining amounts and chances per piece;
 * OnMonsterDeath spends from them and OnStagePass hands out what is left. Further tests cover how
 * gold is shown as coins and how the collected totals become a stage result. The manager's fields
 * are read directly and carry over between rounds, so a test that kills pieces in several rounds
 * calls Clear at the start of each.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "EquipInfo.gen.h"
#include "battle/drops/DropFixture.h"
#include "data/tables/StageDropDataCheck.h"

namespace zumzum::test {
namespace {

class StageDropPlanTest : public DropTest {
  protected:
    void SetUp() override {
        DropTest::SetUp();
        // Counts and weights pair up by position, so both lists need the same length.
        row.m_AwardNum = {1, 2, 3};
        row.m_AwardCount = {1.5f, 0.9f, 3.7f};  // whole weights 1, 0, 3: two equipment never
        row.m_AwardKey = {102, 103};
        row.m_AwardWeight = {1, 1};
        row.m_diamondAwardNum = {0, 5};
        row.m_diamondAwardCount = {0.5f, 2};  // whole weights 0, 2: 0 only on a draw of 0
        // The upper end is left out: 2, 3 or 4 scrolls.
        row.m_MaxScroll = {2, 5};
        row.m_MaxGold = 50;
        row.m_MaxExp = 5;
    }
    LevelConfigInfo row;
};

TEST_F(StageDropPlanTest, EverySeedDrawsABudgetFromTheRowsListsWithWholeWeights) {
    std::set<int> equipment, diamonds, scrolls;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // A fixed seed makes the draw repeatable, and the traced seed names the one that failed.
        engine::Random::InitState(seed);
        drops->ResolveStageDrop(40, &row);
        SCOPED_TRACE(seed);
        equipment.insert(drops->maxEquipDropCount);
        diamonds.insert(drops->maxDiamond);
        scrolls.insert(drops->MaxScroll);
        EXPECT_EQ(drops->residueEquip, drops->maxEquipDropCount);
        EXPECT_EQ(drops->residueDiamond, drops->maxDiamond);
        EXPECT_EQ(drops->residueScroll, drops->MaxScroll);
        ASSERT_EQ(drops->equipDropList.size(), static_cast<std::size_t>(drops->maxEquipDropCount));
        for (int key : drops->equipDropList)
            EXPECT_TRUE(key == 102 || key == 103) << key;
        // The chance is the budget over the pieces: 3 equipment on 40 pieces give 0.075.
        EXPECT_FLOAT_EQ(drops->equipProb, drops->maxEquipDropCount / 40.0f);
        EXPECT_FLOAT_EQ(drops->diamondProb, drops->maxDiamond / 40.0f);
        EXPECT_FLOAT_EQ(drops->scrollProb, drops->MaxScroll / 40.0f);
        EXPECT_EQ(drops->StageSingleMonsterGold, 50);
        EXPECT_EQ(drops->MonsterExpDropValue, 5);
    }
    // With weights 1, 0 and 3, a count of 1 comes up in about a quarter of the draws, so 200 seeds
    // are ample to see both counts.
    EXPECT_EQ(equipment, (std::set<int>{1, 3}));
    EXPECT_EQ(scrolls, (std::set<int>{2, 3, 4}));
    // A count of 0 needs a draw of exactly 0 and may not come up with these seeds, so just the 5
    // is required.
    EXPECT_TRUE(diamonds.count(5));
}

TEST_F(StageDropPlanTest, EmptyListsEmptyRangesAndAStageWithoutPiecesGiveAnEmptyBudget) {
    // One set of lists with the budget it must give; the last three numbers are the expected
    // values.
    struct Case {
        const char* what;
        std::vector<int> awardNum, maxScroll, diamondNum;
        int pieces;
        int equip, scroll, diamond;
    };
    const Case cases[] = {
        {"empty lists", {}, {}, {}, 10, 0, 0, 0},
        {"a single scroll count", {2}, {3}, {1}, 10, 2, 3, 1},
        {"a range holding no count", {2}, {3, 3}, {1}, 10, 2, 3, 1},
        {"no pieces", {2}, {4}, {1}, 0, 2, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row.m_AwardNum = c.awardNum;
        // The weights are resized with the counts, since the lists from SetUp have other lengths.
        row.m_AwardCount.assign(c.awardNum.size(), 1);
        row.m_MaxScroll = c.maxScroll;
        row.m_diamondAwardNum = c.diamondNum;
        row.m_diamondAwardCount.assign(c.diamondNum.size(), 1);
        drops->ResolveStageDrop(c.pieces, &row);
        EXPECT_EQ(drops->maxEquipDropCount, c.equip);
        EXPECT_EQ(drops->MaxScroll, c.scroll);
        EXPECT_EQ(drops->maxDiamond, c.diamond);
        // With 0 pieces the budget still stands, but there is nothing to divide it by, so the
        // chances must be 0 and not infinite.
        for (float prob : {drops->equipProb, drops->scrollProb, drops->diamondProb}) {
            EXPECT_TRUE(std::isfinite(prob));
            if (c.pieces == 0) {
                EXPECT_EQ(prob, 0);
            }
        }
    }
    // A null row is accepted and gives neither a budget nor gold.
    drops->ResolveStageDrop(10, nullptr);
    EXPECT_EQ(drops->maxEquipDropCount + drops->MaxScroll + drops->maxDiamond + drops->StageSingleMonsterGold,
              0);
}

TEST_F(StageDropPlanTest, RollsSpendTheBudgetAtMostAndTheWinDropsTheRest) {
    const EquipInfo* quality2 = EquipInfo::RandomInfoByQuality(2);
    ASSERT_NE(quality2, nullptr) << "the shipped items have quality 2";
    // One-entry lists fix the budget whatever the seed: 4 equipment, 2 diamonds and 3 scrolls.
    row.m_AwardNum = {4};
    row.m_AwardCount = {1};
    row.m_AwardKey = {103};
    row.m_AwardWeight = {1};
    row.m_diamondAwardNum = {2};
    row.m_diamondAwardCount = {1};
    row.m_MaxScroll = {3};
    for (uint32_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Without this the totals of the previous seed would add up, for example experience to 400
        // instead of 200.
        drops->Clear();
        drops->ResolveStageDrop(40, &row);
        EXPECT_FLOAT_EQ(drops->equipProb, 0.1f);
        for (int k = 0; k < 40; ++k) {
            drops->OnMonsterDeath(piece);
            // The sign is checked by itself because the sum below is unsigned: five dropped and -1
            // left would still make 4.
            ASSERT_GE(drops->residueEquip, 0);
            ASSERT_EQ(drops->equipTotalDropList.size() + drops->residueEquip, 4u);
            ASSERT_EQ(drops->scrollTotalDropList.size() + drops->residueScroll, 3u);
            ASSERT_EQ(drops->totalDiamondDropCount + drops->residueDiamond, 2);
        }
        // How much the rolls spent depends on the seed; after the win the whole budget is out in
        // any case.
        drops->OnStagePass(piece);
        EXPECT_EQ(drops->equipTotalDropList.size(), 4u);
        EXPECT_EQ(drops->scrollTotalDropList.size(), 3u);
        EXPECT_EQ(drops->totalDiamondDropCount, 2);
        EXPECT_EQ(drops->residueEquip + drops->residueScroll + drops->residueDiamond, 0);
        for (int id : drops->equipTotalDropList)
            EXPECT_EQ(EquipInfo::GetInfoById(id)->m_Quality, StageDropDataCheck::QualityOfKey(103));
        EXPECT_EQ(drops->totalExp, 40 * 5);
    }
}

TEST_F(StageDropPlanTest, AKeyWhoseQualityHasNoItemsDropsNoEquipment) {
    row.m_AwardNum = {2};
    row.m_AwardCount = {1};
    // Two equipment for one piece give a chance of 2 / 1, and the win hands out any rest, so both
    // ways to drop meet a key that finds no item.
    row.m_AwardKey = {199};
    row.m_AwardWeight = {1};
    drops->ResolveStageDrop(1, &row);
    drops->OnMonsterDeath(piece);
    drops->OnStagePass(piece);
    EXPECT_TRUE(drops->equipTotalDropList.empty());
    EXPECT_EQ(Shown("drop_equip"), 0);
}

TEST_F(StageDropPlanTest, GoldShowsBigCoinsOfAHundredAndSmallOnesOfTenAndCountsEveryCoin) {
    struct Case {
        int maxGold;
        float factor;
        int counted, big, small;
    };
    // 125 gold shows one big coin and two small ones, and the last 5 are counted without a coin.
    // 99 stays below a big coin and shows nine small ones.
    for (Case c :
         {Case{50, 2.5f, 125, 1, 2}, Case{8, 1, 8, 0, 0}, Case{99, 1, 99, 0, 9}, Case{200, 1, 200, 2, 0}}) {
        SCOPED_TRACE(c.maxGold);
        // Clear empties the turn's list and count, which the next case would otherwise add to.
        drops->Clear();
        row.m_MaxGold = c.maxGold;
        drops->ResolveStageDrop(10, &row);
        // With no items left to drop, the list holds gold alone. The loop below does not look at
        // the type and would count another drop as a small coin.
        drops->residueEquip = drops->residueScroll = drops->residueDiamond = 0;
        piece->m_info->m_goldFactor = c.factor;
        drops->OnMonsterDeath(piece);
        EXPECT_EQ(drops->curRoundDropGold, c.counted);
        int big = 0, small = 0;
        for (const auto& [type, listed] : drops->roundDropList)
            for (const auto& coin : listed)
                (coin->transform()->localScale().x == 2 ? big : small) += 1;
        EXPECT_EQ(big, c.big);
        EXPECT_EQ(small, c.small);
    }
}

TEST_F(StageDropPlanTest, TheResultListsGoldExperienceDiamondsAndEachItemOnceWithItsCount) {
    const auto items = EquipInfo::GetAllInfo(1);
    ASSERT_GE(items.size(), 2u);
    const int a = items[0]->m_Id, b = items[1]->m_Id;
    drops->totalDropGold = 120;
    drops->totalExp = 30;
    // The repeated id is not adjacent, so equal ids have to be gathered across the list, in order
    // of first appearance: a with 2, then b with 1.
    drops->equipTotalDropList = {a, b, a};
    StageResultArgs result = drops->GetStageTotalDropInfo();
    // No diamonds were dropped, so they get no entry rather than one with a count of 0.
    ASSERT_EQ(result.awardList.size(), 2u);
    EXPECT_EQ(result.awardList[0].m_Id, 1);
    EXPECT_EQ(result.awardList[0].Count, 120);
    EXPECT_EQ(result.awardList[1].m_Id, 11);
    EXPECT_EQ(result.awardList[1].Count, 30);
    EXPECT_EQ(result.addExp, 30);
    ASSERT_EQ(result.equipList.size(), 2u);
    EXPECT_EQ(result.equipList[0].m_Id, a);
    EXPECT_EQ(result.equipList[0].StageDropCount, 2);
    EXPECT_EQ(result.equipList[1].StageDropCount, 1);

    drops->totalDiamondDropCount = 3;
    result = drops->GetStageTotalDropInfo();
    ASSERT_EQ(result.awardList.size(), 3u);
    EXPECT_EQ(result.awardList[2].m_Id, 2);
    EXPECT_EQ(result.awardList[2].Count, 3);
}

}  // namespace
}  // namespace zumzum::test
