// The equipment screens' operations: upgrade, break-down and combine change the bag, the slots, the gold and
// the scrolls as their rules say, in the order of their records and broadcasts, and refuse what the player
// does not own or cannot pay.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Drives upgrade, break-down and combine through the player data and compares the stored bag,
// slots, gold and scrolls with what each rule should leave. A test seeds the store, picks items
// from the bag or a slot, runs one operation and then checks the result along with the journal and
// the screen calls. Combining takes its input from the bar on the player data, which Choose fills
// and the operation leaves filled, so a test that combines repeatedly has to clear it in between.
// A refused operation returns null.
class DataEquipChangeTest : public EquipmentTest {
  protected:
    /// Fills the combine bar with `first` and `materials`, as the combine screen does.
    void Choose(const std::shared_ptr<EquipInfo>& first, std::vector<std::shared_ptr<EquipInfo>> materials) {
        // The bar has two material slots, so `materials` may hold at most two items. With fewer,
        // the remaining slot keeps its earlier content, which is why callers clear the bar between
        // runs.
        Data& player = data();
        player.Combine00 = first;
        first->CombineIndex = 1;
        player.CombineCount = first->CombineCount();
        std::shared_ptr<EquipInfo>* slots[] = {&player.Combine01, &player.Combine02};
        for (std::size_t i = 0; i < materials.size(); ++i) {
            *slots[i] = materials[i];
            // The first item has index 1, so the materials take 2 and 3.
            materials[i]->CombineIndex = static_cast<int>(i) + 2;
        }
    }
    static std::string Item(const char* record, std::string_view id, int count, const char* reason) {
        return std::string(record) + " TtemType=" + std::string(id) + " Count=" + std::to_string(count) +
               " Type=" + reason + " isNew=True Level_ID=1";
    }
};

// Level 4 to 5 costs 190 gold and 2 scrolls. Payment comes first, then the old item is taken off,
// the new one is added, the old one is removed, and the new one is worn.
TEST_F(DataEquipChangeTest, UpgradingAWornItemPaysAndWearsTheNextLevelInTheScreensOrder) {
    Reseed("{}", {101000004});
    LocalData::SetGold(1000);
    LocalData::SetScroll1(5);
    Data& player = data();
    const auto worn = player.Equip1();
    ClearAll();

    const auto next = player.UpgradeEquip(worn);

    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_Id, 101000005);
    EXPECT_TRUE(next->isEquip);
    EXPECT_EQ(LocalData::Equip1(), 101000005);
    EXPECT_EQ(StoredBag(), Owned{});
    EXPECT_EQ(player.Gold(), 810);
    EXPECT_EQ(player.Scroll1(), 3);
    // Wraps the lines of a take-off in its fixed broadcasts: the slot event in front, the two
    // labels and the flag behind. What is passed in is what happens in between.
    const auto unEquip = [](Strings lines) {
        lines.insert(lines.begin(), "post PanelEquipEventUneuqip Weapon");
        for (const char* post :
             {"post ItemUpdataHPUpdata", "post ItemUpdataATKUpdata", "post HomeMoveBarEventFlag"})
            lines.push_back(post);
        return lines;
    };
    Strings expected = {"Coins_Use CoinNum=-190 Type=UpgradeEquip isNew=True Level_ID=1", "user Money=1000",
                        "post ItemUpdataGoldUpdata", Item("Item_Use", "Scroll1", -2, "UpgradeEquip")};
    for (const auto& line :
         unEquip({Item("Item_Get", "101000004", 1, "UnEquip"), "post PanelEquipEventCombineFlag"}))
        expected.push_back(line);
    // Both records carry the reason UnEquip, not UpgradeEquip, because the take-off just before
    // changed the item reason and it still stands when the items are exchanged.
    for (const auto& line :
         {Item("Item_Get", "101000005", 1, "UnEquip"), std::string("post PanelEquipEventCombineFlag"),
          Item("Item_Use", "101000004", 1, "UnEquip")})
        expected.push_back(line);
    // Wearing the new item takes off the slot once more. The slot is already empty, so only the
    // broadcasts appear and no item record.
    for (const auto& line : unEquip({}))
        expected.push_back(line);
    for (const auto& line :
         {Item("Item_Use", "101000005", 1, "Equip"), std::string("post PanelEquipEventEuqip 101000005"),
          std::string("post ItemUpdataHPUpdata"), std::string("post ItemUpdataATKUpdata"),
          std::string("post HomeMoveBarEventFlag")})
        expected.push_back(line);
    EXPECT_EQ(FullJournal(), expected);
    EXPECT_EQ(view.calls, (Strings{"RollGold 1000 810"})) << "the counter rolls once the change is stored";
}

TEST_F(DataEquipChangeTest, UpgradingABagItemReplacesIt) {
    Reseed("{{101000004 = 1},{201000001 = 1}}");
    // Gold and scrolls match the price exactly, so this also shows that a balance equal to the
    // cost is enough and ends at 0.
    LocalData::SetGold(190);
    LocalData::SetScroll1(2);
    Data& player = data();
    const auto next = player.UpgradeEquip(BagItem(101000004));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEquip);
    EXPECT_EQ(StoredBag(), (Owned{{101000005, 1}, {201000001, 1}}));
    EXPECT_EQ(Counted(player.EquipList()), StoredBag());
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_EQ(player.Scroll1(), 0);
    EXPECT_EQ(player.ChangeTypeGold, ChangeType::UpgradeEquip);
}

// Going from level 4 back to 1 returns the price of three upgrades: 240 gold and 3 scrolls. The
// level-1 item lands in the bag.
TEST_F(DataEquipChangeTest, BreakingDownRefundsTheUpgradesAndTakesOffAWornItem) {
    Reseed("{}", {101000004});
    Data& player = data();
    const auto first = player.BreakDownEquip(player.Equip1());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Id, 101000001);
    EXPECT_EQ(LocalData::Equip1(), 0) << "the level-1 item is not worn again";
    EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}}));
    EXPECT_EQ(player.Gold(), 300 + 240);
    EXPECT_EQ(player.Scroll1(), 3);
    EXPECT_EQ(player.ChangeTypeGold, ChangeType::BreakDownEquip);
    EXPECT_EQ(JournalOf("Coins_"),
              (Strings{"Coins_Get CoinNum=240 Type=BreakDownEquip isNew=True Level_ID=1"}));
    EXPECT_EQ(view.calls, (Strings{"RollGold 300 540"}));
}

TEST_F(DataEquipChangeTest, CombiningReplacesTheFirstItemRefundsAndRemovesTheMaterials) {
    Reseed("{{101000003 = 1},{101000001 = 1},{101000002 = 1},{201000001 = 1}}");
    Data& player = data();
    // Quality 1 takes three items of the same base item, whatever their levels. The result keeps
    // level 3 from the first item, so only the materials' upgrades are refunded: nothing for level
    // 1, 30 gold and 1 scroll for level 2.
    Choose(BagItem(101000003), {BagItem(101000001), BagItem(101000002)});
    const auto result = player.CombineEquip();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_Id, 101001003) << "the next quality at the first item's level";
    EXPECT_EQ(StoredBag(), (Owned{{101001003, 1}, {201000001, 1}}));
    EXPECT_EQ(Counted(player.EquipList()), StoredBag());
    EXPECT_EQ(player.Gold(), 300 + 30) << "what the level-2 material's upgrade cost";
    EXPECT_EQ(player.Scroll1(), 1);
    EXPECT_EQ(player.ChangeTypeItem, ChangeType::Combine);
    EXPECT_TRUE(player.isCombineBarNotEmpty()) << "the screen clears the bar";
}

// The second case needs only one material, and 102003001 is of another base item than the worn
// 101003002, so at that quality the base item need not match. In both cases the result goes
// straight into the slot and the bag ends empty.
TEST_F(DataEquipChangeTest, CombiningWithAWornItemWearsTheResult) {
    struct Case {
        const char* name;
        std::string bag;
        int worn;
        bool firstIsWorn;
        std::vector<int> materials;
        int result;
    } cases[] = {
        {"worn material", "{{101000003 = 1},{101000001 = 1}}", 101000002, false, {101000001}, 101001003},
        {"worn first item", "{{102003001 = 1}}", 101003002, true, {102003001}, 101004002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reseed(c.bag, {c.worn});
        Data& player = data();
        std::vector<std::shared_ptr<EquipInfo>> materials;
        for (int id : c.materials)
            materials.push_back(BagItem(id));
        const auto first = c.firstIsWorn ? player.Equip1() : BagItem(101000003);
        if (!c.firstIsWorn) materials.push_back(player.Equip1());
        Choose(first, materials);
        const auto result = player.CombineEquip();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(LocalData::Equip1(), c.result);
        EXPECT_EQ(StoredBag(), Owned{});
        EXPECT_EQ(Counted(player.EquipList()), Owned{});
        // The first case fills both material slots and the second only one; without this the old
        // second material would still sit in the bar.
        player.ClearCombine();
    }
}

TEST_F(DataEquipChangeTest, WhatIsNotOwnedOrNotAffordableChangesNothing) {
    Data& player = data();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<EquipInfo>()> run;
    };
    // The lambdas run only after the loop has reseeded the store, so BagItem finds that case's own
    // items and a balance set inside a lambda overrides the loop's.
    const std::vector<Case> cases = {
        {"an upgrade short of one scroll",
         [&] {
             // The upgrade from level 4 takes 2 scrolls, so 1 is too few although the 5000 gold
             // would do.
             LocalData::SetScroll1(1);
             return player.UpgradeEquip(BagItem(101000004));
         }},
        {"an upgrade of an item not in the bag",
         [&] { return player.UpgradeEquip(EquipInfo::NewItem(101000002)); }},
        {"an upgrade at the top level", [&] { return player.UpgradeEquip(BagItem(101000010)); }},
        {"an upgrade of a stale worn copy",
         [&] {
             // Keeps the old worn copy, then changes the stored slot and empties its cache, so the
             // copy no longer matches what is worn.
             auto stale = player.Equip1();
             LocalData::SetEquip1(101000010);
             player.EquipCache1 = nullptr;
             return player.UpgradeEquip(stale);
         }},
        {"a break-down at level 1", [&] { return player.BreakDownEquip(BagItem(201000001)); }},
        {"a break-down of an item not in the bag",
         [&] { return player.BreakDownEquip(EquipInfo::NewItem(101000003)); }},
        {"a combine with a bar not full",
         [&] {
             Choose(BagItem(201000001), {BagItem(201000001)});
             return player.CombineEquip();
         }},
        {"a combine with one item chosen three times",
         [&] {
             // One object fills all three places while the bag holds a single copy; a full bar
             // alone must not be enough.
             const auto once = BagItem(201000001);
             Choose(once, {once, once});
             return player.CombineEquip();
         }},
        {"a combine with a material of another item",
         [&] {
             // 101000010 is a valid material despite its level; the ring 201000001 alone spoils
             // the combination.
             Choose(BagItem(101000004), {BagItem(101000010), BagItem(201000001)});
             return player.CombineEquip();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reseed("{{101000004 = 1},{101000010 = 1},{201000001 = 1}}", {101000002});
        LocalData::SetGold(5000);
        LocalData::SetScroll1(50);
        player.ClearCombine();
        ClearAll();
        EXPECT_EQ(c.run(), nullptr);
        EXPECT_EQ(StoredBag(), (Owned{{101000004, 1}, {101000010, 1}, {201000001, 1}}));
        EXPECT_EQ(LocalData::Gold(), 5000);
        // Scrolls are not compared directly, but spending them would leave an Item_Use record
        // here.
        EXPECT_TRUE(JournalOf("Item_").empty());
        EXPECT_TRUE(JournalOf("post").empty());
    }
}

}  // namespace
}  // namespace zumzum::test
