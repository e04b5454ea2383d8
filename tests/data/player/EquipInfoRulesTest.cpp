// What an item answers in the light of the player's state, and the red dots gathered from those answers.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "ScrollInfo.gen.h"

namespace zumzum::test {
namespace {

// Items and the player's red dots are checked against a seeded bag, worn slots, gold, scrolls and
// level. An item's answers depend on that outside state, so the tests change the state between
// reads and ask the same item again. Combining also relies on state shared between the player, who
// holds the chosen items and their number, and the item, which holds its place in the bar. The
// last test puts the single rules together and adds the page locks by level.
class EquipInfoRulesTest : public EquipmentTest {};

TEST_F(EquipInfoRulesTest, AnItemHintsAtWearingIntoAnEmptySlotOrOverALowerQuality) {
    struct Case {
        int item;
        int worn;
        bool hint;
    } cases[] = {
        {101002001, 102002001, false},  // quality 3 over quality 3
        {101003001, 102002001, true},   // quality 4 over quality 3
        {101001001, 102002001, false},  // quality 2 over quality 3
        {101000001, 0, true},           // empty slot
        {101000001, 201002001, true},   // another slot is worn
    };
    for (const Case& c : cases) {
        std::vector<int> worn(6);
        // The first digit of an id picks the slot: 102002001 / 100000000 - 1 = 0 and 201002001
        // gives 1. That is why the last case leaves the weapon's slot empty and still hints.
        if (c.worn != 0) worn[static_cast<std::size_t>(c.worn / 100000000 - 1)] = c.worn;
        Reseed("{{" + std::to_string(c.item) + " = 1}}", worn);
        EXPECT_EQ(data().EquipList()[0]->isEquipTips(), c.hint) << c.item << " over " << c.worn;
    }
}

TEST_F(EquipInfoRulesTest, AnUpgradeNeedsTheGoldAndTheScrollsOfItsRow) {
    const auto item = EquipInfo::NewItem(101000004);  // costs 190 gold and 2 weapon scrolls
    struct Case {
        int gold, scrolls;
        bool can;
        const char* scrollText;
        // The colour follows the scrolls alone: with 189 gold and 5 scrolls it stays green
        // although the upgrade is refused.
        engine::Color color;
    } cases[] = {
        {190, 2, true, "2/2", {0, 1, 0, 1}},
        {190, 1, false, "1/2", {1, 0, 0, 1}},
        {189, 5, false, "5/2", {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        LocalData::SetGold(c.gold);
        LocalData::SetScroll1(c.scrolls);
        EXPECT_EQ(item->OwerScroll(), c.scrolls);
        EXPECT_EQ(item->isCanUpgrade(), c.can) << c.gold << " gold, " << c.scrolls << " scrolls";
        EXPECT_EQ(item->isCanUpgradeTips(), c.can);
        EXPECT_EQ(item->UpgradeScrollDes(), c.scrollText);
        EXPECT_EQ(item->EnoughScrollColor(), c.color);
    }
    const auto top = EquipInfo::NewItem(101000010);
    LocalData::SetGold(100000);
    LocalData::SetScroll1(100);
    EXPECT_FALSE(top->isCanNext());
    // isCanUpgrade looks only at gold and scrolls, so it is true even at the top level. A caller
    // must also check isCanNext, or use isCanUpgradeTips, before reading m_NextInfo, which is null
    // here.
    EXPECT_TRUE(top->isCanUpgrade());
    EXPECT_FALSE(top->isCanUpgradeTips()) << "nothing to upgrade to at the top level";
    EXPECT_EQ(top->m_NextInfo(), nullptr);
}

TEST_F(EquipInfoRulesTest, ScrollsAreThoseOfTheItemsType) {
    const auto ring = EquipInfo::NewItem(201000001);
    LocalData::SetScroll2(7);
    EXPECT_EQ(ring->OwerScroll(), 7);
    EXPECT_EQ(ring->scrollInfo(), ScrollInfo::GetInfoById(2));
    auto stray = EquipInfo::NewItem(201000001);
    // A type without a scroll row yields 0 scrolls and a null row, so scrollInfo needs a null
    // check before use.
    stray->m_EquipId = 999;
    EXPECT_EQ(stray->OwerScroll(), 0);
    EXPECT_EQ(stray->scrollInfo(), nullptr);
}

TEST_F(EquipInfoRulesTest, ABreakDownReturnsWhatTheUpgradesFromLevelOneCost) {
    const auto item =
        EquipInfo::NewItem(101000004);  // levels 1, 2, 3 cost 30, 80, 130 gold and 1 scroll each
    EXPECT_TRUE(item->isBreakDown());
    // 30 + 80 + 130 = 240: only the upgrades already made count, not the 190 gold that the step
    // from level 4 would cost.
    EXPECT_EQ(item->BreakGold(), 240);
    EXPECT_EQ(item->BreakScroll(), 3);
    const auto first = item->m_BreakInfo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Id, 101000001);
    EXPECT_NE(first, item->m_BreakInfo()) << "a fresh item on every read";

    const auto levelOne = EquipInfo::NewItem(101000001);
    EXPECT_FALSE(levelOne->isBreakDown());
    EXPECT_EQ(levelOne->BreakGold(), 0);
    EXPECT_EQ(levelOne->BreakScroll(), 0);

    const auto next = item->m_NextInfo();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_Id, 101000005);
    // Like m_BreakInfo, each read builds another item. Keep the result in a variable if changes to
    // it must last, and do not compare such items by pointer.
    EXPECT_NE(next, item->m_NextInfo());
}

TEST_F(EquipInfoRulesTest, AFullBarTakesNoOtherItemAndItsItemsAnswerByTheFirstItemsRule) {
    Seed("{{101003001 = 1},{102003001 = 1},{103003001 = 1},{201003001 = 1}}");
    Data& player = data();
    const auto& bag = player.EquipList();
    EXPECT_TRUE(bag[3]->isCombineSelect()) << "an empty bar takes anything";
    // The number of materials the bar takes besides the first item.
    player.CombineCount = 2;  // quality 4: same type, material of quality 4
    player.Combine00 = bag[0];
    // A place in the bar is recorded twice, in the player's Combine00 and in the item's
    // CombineIndex. Setting the bar up by hand means setting both.
    bag[0]->CombineIndex = 1;
    EXPECT_TRUE(bag[1]->isCombineSelect());
    EXPECT_FALSE(bag[3]->isCombineSelect()) << "another type";
    player.Combine01 = bag[1];
    bag[1]->CombineIndex = 2;
    // This item matches in type and quality, so only the missing free place rules it out.
    EXPECT_FALSE(bag[2]->isCombineSelect()) << "the bar is full";
    // Items already in the bar are not refused for its being full; they are still measured against
    // the first item.
    EXPECT_TRUE(bag[1]->isCombineSelect());
    EXPECT_TRUE(bag[0]->isCombineSelect()) << "the first item is its own material here";
}

TEST_F(EquipInfoRulesTest, ACombineHintNeedsAsManyMaterialsAsTheCombineFills) {
    Data& player = data();
    Seed("{{101000001 = 3}}");  // quality 1: three items of the same base item and quality
    for (const auto& item : player.EquipList())
        EXPECT_TRUE(item->isCombineTips());
    // Takes away one of the three equal items, not all of them.
    player.RemoveEquip(101000001);
    for (const auto& item : player.EquipList())
        EXPECT_FALSE(item->isCombineTips()) << "two are not enough";
    // Two in the bag and one worn make up the three that are needed.
    LocalData::SetEquip1(101000001);
    for (const auto& item : player.EquipList())
        EXPECT_TRUE(item->isCombineTips()) << "a worn item counts as material";

    const auto& bag = player.EquipList();
    // Any place other than 0 counts as being in the bar, which ends the hint even though enough
    // material exists.
    bag[0]->CombineIndex = 1;
    EXPECT_FALSE(bag[0]->isCombineTips()) << "already in the bar";
    player.Combine00 = bag[0];
    player.CombineCount = 3;
    EXPECT_TRUE(bag[1]->isCombineTips()) << "the chosen first item accepts it";
    EXPECT_FALSE(EquipInfo::NewItem(101006001)->isCombineTips()) << "the top quality cannot combine";
}

TEST_F(EquipInfoRulesTest, CombiningNamesTheSkillItUnlocks) {
    const auto item = EquipInfo::NewItem(101004001);  // skills 11, 12; its result also has 13
    // Skill 13 is in the result but not in the item, so it is the one described. Combining raises
    // the quality part of the id by one: 101004001 becomes 101005001.
    EXPECT_TRUE(item->isUnlockSkill());
    EXPECT_EQ(item->UnlockSkillDes(), "Special ball damage +10%");
    const auto result = item->m_CombineInfo();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_Id, 101005001);

    EXPECT_FALSE(EquipInfo::NewItem(101000001)->isUnlockSkill()) << "neither has a skill";
    const auto top = EquipInfo::NewItem(101006001);
    EXPECT_FALSE(top->isUnlockSkill());
    // At the top quality there is no result, so callers have to expect null.
    EXPECT_EQ(top->m_CombineInfo(), nullptr);

    // The result was already resolved by the reads above, so changing m_CompId now has no effect
    // on this item.
    item->m_CompId = 5;
    EXPECT_TRUE(item->isUnlockSkill()) << "resolved once for the item's life";
}

TEST_F(EquipInfoRulesTest, TheRedDots) {
    Data& player = data();
    // Level 1: nothing is open yet.
    Seed("{{101000001 = 3},{101001001 = 1}}");
    // The slot is empty, which by the item's own rule would be a hint; the level lock overrides
    // it.
    EXPECT_FALSE(player.isEquipTips()) << "the equipment page is locked";
    EXPECT_TRUE(player.isCombineTips()) << "the combine dot has no lock";
    EXPECT_FALSE(player.isEquipUpgradeTip2()) << "the talent page is locked";

    AtLevel(2);
    EXPECT_TRUE(player.isEquipTips());
    LocalData::SetGold(100000);
    LocalData::SetScroll1(100);
    // The worn item has quality 1, so 101001001 with quality 2 is still better and keeps the wear
    // dot lit.
    LocalData::SetEquip1(101000002);
    EXPECT_TRUE(player.isEquipTips()) << "a bag item of a better quality than the worn one";
    // Gold and scrolls would allow an upgrade here; the dot is held back until nothing better is
    // left to wear.
    EXPECT_FALSE(player.isEquipUpgradeTip()) << "the wear dot wins over the upgrade dot";
    player.RemoveEquip(101001001);
    EXPECT_FALSE(player.isEquipTips()) << "the others are of the worn one's quality";
    EXPECT_TRUE(player.isEquipUpgradeTip());
    LocalData::SetScroll1(0);
    EXPECT_FALSE(player.isEquipUpgradeTip());

    AtLevel(3);
    EXPECT_TRUE(player.isEquipUpgradeTip2()) << "the first talent costs 100 gold at level 1";
    // Either track is enough to light the talent dot, so both gold and stones must go to 0 to put
    // it out.
    LocalData::SetGold(0);
    LocalData::SetStone(0);
    EXPECT_FALSE(player.isEquipUpgradeTip2());
    LocalData::SetStone(5);
    EXPECT_TRUE(player.isEquipUpgradeTip2()) << "the second track's first talent costs 5 stones";
}

}  // namespace
}  // namespace zumzum::test
