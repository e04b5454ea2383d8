// The sorted views of the bag and of everything owned, and the combine bar's state.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"

namespace zumzum::test {
namespace {

using Items = std::vector<std::shared_ptr<EquipInfo>>;

// a1, a2: weapon q1 lv1 (base 101); d: ring q1 lv1; b: weapon q1 lv1 (base 102, equal to a in every key);
// c: weapon q1 lv2; e: weapon q2 lv1; f: ring q3 lv5; g (worn): weapon q1 lv1 (base 101).
class DataEquipSortTest : public EquipmentTest {
  protected:
    // The bag keeps the stored order and expands counts, so the entry with count 2 becomes bag[0]
    // and bag[1] and every later entry moves up by one. Changing the seed text means changing the
    // indexes below.
    void SetUp() override {
        EquipmentTest::SetUp();
        Seed(
            "{{101000001 = 2},{201000001 = 1},{102000001 = 1},{101000002 = 1},{101001001 = 1},{201002005 = "
            "1}}",
            {101000001});
        const Items& bag = data().EquipList();
        a1 = bag[0], a2 = bag[1], d = bag[2], b = bag[3], c = bag[4], e = bag[5], f = bag[6];
        g = data().Equip1();
    }
    // These point to the very objects in the bag and the slot, so list comparisons go by identity
    // and tell a1 from a2 although their ids are equal.
    std::shared_ptr<EquipInfo> a1, a2, d, b, c, e, f, g;
};

TEST_F(DataEquipSortTest, TheBagSortsStablyByEachKey) {
    Data& player = data();
    // Weapons come before rings, then higher quality before higher level: e (quality 2, level 1)
    // precedes c (quality 1, level 2). a1, a2 and b tie and keep their bag order.
    EXPECT_EQ(player.EquipListSort(EquipSort::Position), (Items{e, c, a1, a2, b, f, d}));
    EXPECT_EQ(player.EquipListSort(EquipSort::Level), (Items{f, c, e, a1, a2, b, d}));
    EXPECT_EQ(player.EquipListSort(EquipSort::Quality), (Items{f, e, c, a1, a2, b, d}));
    // A key outside the enum gives an empty list, not an unsorted one.
    EXPECT_TRUE(player.EquipListSort(static_cast<EquipSort>(3)).empty());
    EXPECT_EQ(player.EquipList(), (Items{a1, a2, d, b, c, e, f})) << "the bag itself keeps its order";
}

TEST_F(DataEquipSortTest, EverythingOwnedSortsWithTheWornItemsAfterTheBagAmongEquals) {
    Data& player = data();
    // The worn g ties with a1, a2 and b. It follows them because the worn items are appended after
    // the bag and the sort is stable.
    EXPECT_EQ(player.EquipListSortTatal(EquipSort2::Position), (Items{e, c, a1, a2, b, g, f, d}));
    EXPECT_EQ(player.EquipListSortTatal(EquipSort2::Level), (Items{f, c, e, a1, a2, b, g, d}));
    const Items byQuality{f, e, c, a1, a2, b, g, d};
    EXPECT_EQ(player.EquipListSortTatal(EquipSort2::Quality), byQuality);
    EXPECT_EQ(player.EquipListSortTatal(EquipSort2::Default), byQuality);
    EXPECT_TRUE(player.EquipListSortTatal(static_cast<EquipSort2>(4)).empty());
    EXPECT_TRUE(player.EquipListSortTatalCombine(EquipSort2::Position).empty()) << "no first item chosen";
}

TEST_F(DataEquipSortTest, WithAFirstItemItsMaterialsComeFirstInListOrder) {
    Data& player = data();
    player.Combine00 = a1;  // quality 1: three items of the same base item and quality 1
    // The first item itself is among them, and c counts despite its level 2. b drops out for its
    // base item, e for its quality.
    const Items materials{a1, a2, c, g};
    Items expected = materials;
    for (const auto& item : {e, b, f, d})
        expected.push_back(item);
    EXPECT_EQ(player.EquipListSortTatal(EquipSort2::Position), expected);
    // Cuts the list back to the four materials so that the rest can be appended in plain list
    // order.
    expected.resize(4);
    for (const auto& item : {d, b, e, f})
        expected.push_back(item);
    EXPECT_EQ(player.EquipListSortTatalCombine(static_cast<EquipSort2>(9)), expected)
        << "an unknown key leaves the rest in list order";
}

TEST_F(DataEquipSortTest, TheExampleOrderByPosition) {
    Reseed("{{201002005 = 1},{101000001 = 1},{101001001 = 1}}");
    std::vector<int> ids;
    for (const auto& item : data().EquipListSort(EquipSort::Position))
        ids.push_back(item->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{101001001, 101000001, 201002005}));
}

// Count 2 looks at the first two slots and ignores the third; count 3 needs all of them; 0 and 5
// are never full, even with every slot set.
TEST_F(DataEquipSortTest, TheBarIsFullWhenTheSlotsItsCountNeedsAreSet) {
    Data& player = data();
    struct Case {
        int count;
        bool first, second, third;
        bool full;
    } cases[] = {
        {2, true, true, false, true},  {2, true, true, true, true}, {2, true, false, true, false},
        {3, true, true, false, false}, {3, true, true, true, true}, {0, true, true, true, false},
        {5, true, true, true, false},
    };
    for (const Case& bar : cases) {
        player.CombineCount = bar.count;
        player.Combine00 = bar.first ? a1 : nullptr;
        player.Combine01 = bar.second ? a2 : nullptr;
        player.Combine02 = bar.third ? c : nullptr;
        EXPECT_EQ(player.isCombineBarMax(), bar.full) << bar.count << bar.first << bar.second << bar.third;
        EXPECT_EQ(player.isShowCombine3(), bar.count == 3);
        EXPECT_TRUE(player.isCombineBarNotEmpty());
    }
}

// The bar shares its items with the bag and the slot, so clearing must also reset each item's
// CombineIndex, or the items would stay marked as chosen.
TEST_F(DataEquipSortTest, ClearingTheBarResetsItsItemsAndKeepsTheCount) {
    Data& player = data();
    player.CombineCount = 3;
    player.Combine00 = a1;
    a1->CombineIndex = 1;
    player.Combine02 = g;
    g->CombineIndex = 3;
    EXPECT_TRUE(player.isCombineEquip()) << "a worn copy is in the bar";
    player.ClearCombine();
    EXPECT_EQ(a1->CombineIndex, 0);
    EXPECT_EQ(g->CombineIndex, 0);
    EXPECT_FALSE(player.isCombineBarNotEmpty());
    EXPECT_FALSE(player.isCombineEquip());
    EXPECT_EQ(player.CombineCount, 3);
}

}  // namespace
}  // namespace zumzum::test
