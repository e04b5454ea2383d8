// The bag and the worn slots: the stored forms and their caches, adding and removing items, wearing and
// taking off, with their item records and broadcasts in order.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Compares the two forms in which equipment is held: the stored text and slot ids on one side, the
// item objects cached by the player data on the other. Tests seed the store, usually read the bag
// once so that its cached list exists, and clear the journal before they act. Adding, removing,
// wearing and taking off then have to change both forms alike and emit their records and
// broadcasts in a fixed order. Wearing runs through a take-off of the same slot, so an occupied
// slot gives its old item back to the bag first.
class DataEquipmentTest : public EquipmentTest {};

std::string Get(int id, const char* reason) {
    return "Item_Get TtemType=" + std::to_string(id) + " Count=1 Type=" + reason + " isNew=True Level_ID=1";
}
// Count is a positive 1 here too; for equipment only the record's name tells a removal from an
// addition.
std::string Use(int id, const char* reason) {
    return "Item_Use TtemType=" + std::to_string(id) + " Count=1 Type=" + reason + " isNew=True Level_ID=1";
}

TEST_F(DataEquipmentTest, AFreshPlayerOwnsOneItemAndWearsNothing) {
    Data& player = data();
    ASSERT_EQ(player.EquipList().size(), 1u);
    EXPECT_EQ(player.EquipList()[0]->m_Id, 101000001);
    EXPECT_FALSE(player.EquipList()[0]->isEquip);
    // Compares addresses: the list is built once and later reads return the same object.
    EXPECT_EQ(&player.EquipList(), &player.EquipList()) << "the same list every time";
    EXPECT_TRUE(player.BodyEquip().empty());
    for (int type = 1; type <= 6; ++type)
        EXPECT_FALSE(player.isEquipCell(static_cast<EquitType>(type)));
}

TEST_F(DataEquipmentTest, TheBagIsBuiltFromTheStoredTextInItsOrder) {
    // Only the first and last entries add items. 999 has no row, abc is not a number and -1 is not
    // above 0, so the result is two rings and one item of 401000001.
    Seed("{{201000001 = 2},{999 = 3},{101000001 = abc},{301000001 = -1},{401000001 = 1}}");
    const auto& bag = data().EquipList();
    std::vector<int> ids;
    for (const auto& item : bag)
        ids.push_back(item->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{201000001, 201000001, 401000001}))
        << "ids without a row and counts that are not above 0 add nothing";
    EXPECT_NE(bag[0], bag[1]) << "one clone per owned item";
    EXPECT_NE(bag[0].get(), EquipInfo::GetInfoById(201000001)) << "clones, not the stored rows";
}

TEST_F(DataEquipmentTest, AddingAnIdTwiceAppendsOneEntryAndTwoItems) {
    Data& player = data();
    // Reading first builds the cached list, so the two additions below have to update that list as
    // well as the stored text.
    player.EquipList();
    player.ChangeTypeItem = ChangeType::LevelWin;
    ClearAll();
    player.AddEquip(201000001);
    player.AddEquip(201000001);
    EXPECT_EQ(LocalData::EquipList(), "{{101000001 = 1},{201000001 = 2}}");
    EXPECT_EQ(Counted(player.EquipList()), (Owned{{101000001, 1}, {201000001, 2}}));
    EXPECT_EQ(FullJournal(), (Strings{Get(201000001, "LevelWin"), "post PanelEquipEventCombineFlag",
                                      Get(201000001, "LevelWin"), "post PanelEquipEventCombineFlag"}));
}

TEST_F(DataEquipmentTest, AStageDropListAddsOneItemPerEntry) {
    Data& player = data();
    player.EquipList();
    auto row = std::make_shared<EquipInfo>(EquipInfo::Clone(*EquipInfo::GetInfoById(201000001)));
    // The same pointer is passed twice on purpose: entries are counted, not distinct objects, so
    // the stored count becomes 2.
    player.AddEquipList({row, row});
    EXPECT_EQ(LocalData::EquipList(), "{{101000001 = 1},{201000001 = 2}}");
    EXPECT_EQ(Counted(player.EquipList()), (Owned{{101000001, 1}, {201000001, 2}}));
}

TEST_F(DataEquipmentTest, AnItemAddedBeforeTheFirstReadShowsOnce) {
    Data& player = data();
    // No read comes before this, so the list is first built from a store that may already say 2.
    // Appending the item on top of that would show 3.
    player.AddEquip(101000001);
    EXPECT_EQ(Counted(player.EquipList()), (Owned{{101000001, 2}}));
}

TEST_F(DataEquipmentTest, AnIdWithoutARowAddsNothingButStillPosts) {
    Data& player = data();
    player.EquipList();
    ClearAll();
    // 5 has no row, so neither the text, the list nor a record changes; the broadcast goes out all
    // the same.
    player.AddEquip(5);
    EXPECT_EQ(LocalData::EquipList(), "{{101000001 = 1}}");
    EXPECT_EQ(player.EquipList().size(), 1u);
    EXPECT_EQ(FullJournal(), (Strings{"post PanelEquipEventCombineFlag"}));
}

TEST_F(DataEquipmentTest, RemovingTheLastOfAnIdDropsItsEntryAndKeepsTheOrder) {
    Seed("{{201000001 = 1},{101000001 = 2},{301000001 = 1}}");
    Data& player = data();
    // The bag is 201000001, 101000001, 101000001, 301000001, so this is the second copy of its id.
    // Removing that id takes the copy at index 1, and removing 201000001 then moves this one to
    // index 0.
    const auto kept = player.EquipList()[2];
    player.ChangeTypeItem = ChangeType::GM;
    ClearAll();
    player.RemoveEquip(101000001);
    player.RemoveEquip(201000001);
    EXPECT_EQ(LocalData::EquipList(), "{{101000001 = 1},{301000001 = 1}}");
    EXPECT_EQ(Counted(player.EquipList()), (Owned{{101000001, 1}, {301000001, 1}}));
    EXPECT_EQ(player.EquipList()[0], kept)
        << "the first item of the id went; the others are the same objects";
    EXPECT_EQ(FullJournal(), (Strings{Use(101000001, "GM"), Use(201000001, "GM")})) << "no broadcast";

    ClearAll();
    player.RemoveEquip(401000001);
    EXPECT_EQ(LocalData::EquipList(), "{{101000001 = 1},{301000001 = 1}}");
    EXPECT_EQ(player.EquipList().size(), 2u);
    EXPECT_TRUE(FullJournal().empty()) << "removing what the bag lacks reports nothing";
}

// The worn 101000001 goes back to the bag before 101000002 leaves it, so the bag ends with two
// copies of the first. The labels and the flag are posted twice, once for each half of the swap.
TEST_F(DataEquipmentTest, WearingIntoAnOccupiedSlotSwapsTheItemsThroughTheBag) {
    Seed("{{101000001 = 1},{101000002 = 1}}", {101000001});
    Data& player = data();
    const auto worn = player.Equip1();
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->isEquip);
    const auto chosen = BagItem(101000002);
    ClearAll();

    EXPECT_TRUE(player.Equip(chosen));

    EXPECT_EQ(StoredBag(), (Owned{{101000001, 2}}));
    EXPECT_EQ(Counted(player.EquipList()), (Owned{{101000001, 2}}));
    EXPECT_EQ(LocalData::Equip1(), 101000002);
    // The take-off inside sets the reason to UnEquip, and wearing then sets its own, which is the
    // one that remains.
    EXPECT_EQ(player.ChangeTypeItem, ChangeType::Equip);
    EXPECT_EQ(FullJournal(), (Strings{
                                 "post PanelEquipEventUneuqip Weapon",
                                 Get(101000001, "UnEquip"),
                                 "post PanelEquipEventCombineFlag",
                                 "post ItemUpdataHPUpdata",
                                 "post ItemUpdataATKUpdata",
                                 "post HomeMoveBarEventFlag",
                                 Use(101000002, "Equip"),
                                 "post PanelEquipEventEuqip 101000002",
                                 "post ItemUpdataHPUpdata",
                                 "post ItemUpdataATKUpdata",
                                 "post HomeMoveBarEventFlag",
                             }));
    const auto now = player.Equip1();
    EXPECT_NE(now, chosen) << "the slot makes its own copy";
    EXPECT_NE(now, worn);
    EXPECT_TRUE(now->isEquip);
    // The item passed in leaves the bag without being marked as worn; only the slot's own copy
    // carries the flag, so callers should read the slot again after wearing.
    EXPECT_FALSE(chosen->isEquip);
    EXPECT_EQ(player.Equip1(), now) << "one copy until the slot changes";
}

TEST_F(DataEquipmentTest, WearingRefusesWhatTheBagLacksAndItemsWithoutASlot) {
    Seed("{{101000001 = 1}}", {0, 201000001});
    Data& player = data();
    player.EquipList();
    const auto notOwned = EquipInfo::NewItem(301000001);
    const auto worn = player.Equip2();
    // Its id is one the bag holds, so the refusal shows that a matching id is not enough without a
    // slot to put the item in.
    auto noSlot = EquipInfo::NewItem(101000001);
    noSlot->m_EquipId = 999;  // a base item without a row: type 0
    ClearAll();

    EXPECT_FALSE(player.Equip(notOwned));
    EXPECT_FALSE(player.Equip(worn)) << "the worn copy is not in the bag";
    EXPECT_FALSE(player.Equip(noSlot));
    EXPECT_FALSE(player.Equip(nullptr));

    EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}}));
    // The seeded ring is still worn: a refusal comes before any take-off, so the slot is not
    // emptied on the way.
    EXPECT_EQ(StoredWorn(), (std::vector<int>{0, 201000001, 0, 0, 0, 0}));
    EXPECT_TRUE(FullJournal().empty());
}

TEST_F(DataEquipmentTest, TakingOffReturnsTheItemAndAnEmptySlotOnlyPosts) {
    Seed("{{101000001 = 1}}", {0, 0, 0, 401000001});
    Data& player = data();
    player.EquipList();
    player.ChangeTypeItem = ChangeType::GM;
    ClearAll();

    player.UnEquip(EquitType::Cap);
    EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}, {401000001, 1}}));
    EXPECT_EQ(Counted(player.EquipList()), StoredBag());
    EXPECT_EQ(LocalData::Equip4(), 0);
    EXPECT_EQ(player.Equip4(), nullptr);
    EXPECT_EQ(FullJournal(), (Strings{"post PanelEquipEventUneuqip Cap", Get(401000001, "UnEquip"),
                                      "post PanelEquipEventCombineFlag", "post ItemUpdataHPUpdata",
                                      "post ItemUpdataATKUpdata", "post HomeMoveBarEventFlag"}));

    // Covers an empty slot and a type that has no slot. Both still post and set the reason, which
    // is why it is put back to GM before each pass.
    for (EquitType type : {EquitType::Cap, static_cast<EquitType>(9)}) {
        player.ChangeTypeItem = ChangeType::GM;
        ClearAll();
        player.UnEquip(type);
        EXPECT_EQ(player.ChangeTypeItem, ChangeType::UnEquip);
        EXPECT_EQ(FullJournal().size(), 4u) << "the take-off broadcast, the labels and the dots only";
        EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}, {401000001, 1}}));
    }
}

TEST_F(DataEquipmentTest, AWornIdWithoutARowReadsAsNothingWorn) {
    Seed("{{101000001 = 1}}", {5});
    Data& player = data();
    EXPECT_EQ(player.Equip1(), nullptr);
    EXPECT_FALSE(player.isEquip1());
    EXPECT_FALSE(player.isEquipCell(EquitType::Weapon));
    EXPECT_TRUE(player.BodyEquip().empty());
    EXPECT_TRUE(player.EquipList()[0]->isEquipTips()) << "the slot counts as empty";

    ClearAll();
    // The slot reads as empty yet the store holds 5, so the take-off must write 0 even when there
    // is no item to return.
    player.UnEquip(EquitType::Weapon);
    EXPECT_EQ(LocalData::Equip1(), 0) << "taking off clears the stray id";
    EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}})) << "and brings nothing into the bag";
    EXPECT_TRUE(JournalOf("Item_").empty());
}

TEST_F(DataEquipmentTest, SlotsByTypeAndTheListsOfEverything) {
    Seed("{{101000001 = 1}}", {0, 201000001, 0, 0, 0, 601000001});
    Data& player = data();
    EXPECT_EQ(player.GetBodyEquip(EquitType::Ring), player.Equip2());
    // Slot types run from 1 to 6; 0 here and 7 below lie just outside and read as nothing worn.
    EXPECT_EQ(player.GetBodyEquip(static_cast<EquitType>(0)), nullptr);
    EXPECT_FALSE(player.isEquipCell(static_cast<EquitType>(7)));
    EXPECT_TRUE(player.isEquip6());
    EXPECT_FALSE(player.isEquip5());
    // Empty slots are skipped and the rest follow slot order: the ring from slot 2, then the item
    // from slot 6.
    const auto body = player.BodyEquip();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0]->m_Id, 201000001);
    EXPECT_EQ(body[1]->m_Id, 601000001);
    const auto all = player.EquipListTatal();
    ASSERT_EQ(all.size(), 3u);
    // The bag comes first and the worn items after it, as the same objects and not as copies, so a
    // change to one is seen through either list.
    EXPECT_EQ(all[0], player.EquipList()[0]);
    EXPECT_EQ(all[1], body[0]);
    EXPECT_EQ(all[2], body[1]);
}

}  // namespace
}  // namespace zumzum::test
