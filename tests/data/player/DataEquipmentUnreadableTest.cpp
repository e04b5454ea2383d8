// A bag text that does not read back as the game writes it: it is kept under a backup key with one error
// line, the bag goes on from empty, and neither a start nor the next drop loses the kept text.
#include <gtest/gtest.h>

#include <string>

#include "EquipmentFixture.h"
#include "data/player/UnreadableValue.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

constexpr const char* kBagKey = "LocalKeyEquipList";
// Two closing braces are missing, so the first entry is whole and the second is cut short. The
// tests below expect nothing from the whole entry either: a damaged bag counts as empty, not as
// the part that can still be read.
constexpr const char* kDamaged = "{{201000001 = 2},{401000001 = 1";

class DataEquipmentUnreadableTest : public EquipmentTest {
  protected:
    // The "(none)" default tells a backup key that was never written from one that holds a text.
    // `n` counts the kept texts from 1.
    static std::string Kept(int n) {
        return LocalData::Store().GetString(UnreadableValue::BackupKey(kBagKey, n), "(none)");
    }
};

TEST_F(DataEquipmentUnreadableTest, TheTextIsKeptAsItWasWithOneErrorLineAndTheBagStartsEmpty) {
    for (const char* text : {kDamaged, "not a bag", "", "{{201000001 = 1},{201000001 = 2}}"}) {
        SCOPED_TRACE(text);
        // Also removes the backup of the text before, so each case finds number 1 free. Without it
        // the second text would land under number 2.
        LocalData::DeleteAll();
        Reseed(text);
        LogCapture log;
        EXPECT_TRUE(data().EquipList().empty());
        EXPECT_EQ(LocalData::Store().GetString(kBagKey, "(none)"), text) << "reading overwrites nothing";
        EXPECT_EQ(Kept(1), text);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.lines[0].text.find("LocalKeyEquipListUnreadable"), std::string::npos);
    }
}

TEST_F(DataEquipmentUnreadableTest, TheNextDropStartsANewBagAndLeavesTheKeptTextAlone) {
    Reseed(kDamaged);
    // Called for its effect: this read moves the damaged text to the backup key before AddEquip
    // writes a new bag over the original.
    data().EquipList();
    data().AddEquip(101000001);
    EXPECT_EQ(StoredBag(), (Owned{{101000001, 1}}));
    EXPECT_EQ(Counted(data().EquipList()), (Owned{{101000001, 1}}));
    EXPECT_EQ(Kept(1), kDamaged);
}

TEST_F(DataEquipmentUnreadableTest, ADropBeforeTheBagWasReadStillKeepsTheText) {
    Reseed(kDamaged);
    // No EquipList() call comes first, so the changing call itself has to save the text before it
    // writes. The damaged text names this id with a count of 2, yet the bag ends empty.
    data().RemoveEquip(201000001);
    EXPECT_EQ(Kept(1), kDamaged);
    EXPECT_TRUE(StoredBag().empty());
}

TEST_F(DataEquipmentUnreadableTest, ALaterDamagedTextIsKeptBesideTheEarlierOne) {
    Reseed(kDamaged);
    data().EquipList();
    Reseed("{{");
    LogCapture log;
    // The first read logs and fills number 2, since number 1 is taken. The second read finds the
    // same text and must neither log again nor use up number 3.
    data().EquipList();
    data().EquipList();
    EXPECT_EQ(Kept(1), kDamaged);
    EXPECT_EQ(Kept(2), "{{");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(DataEquipmentUnreadableTest, ATextTheGameWroteIsReadAsItIs) {
    // The count "abc" in the last text is not a number, yet it does not make the bag unreadable:
    // no line is logged and no backup is made.
    for (const char* text : {"{}", "{{101000001 = 1}}", "{{201000001 = 2},{101000001 = abc}}"}) {
        SCOPED_TRACE(text);
        Reseed(text);
        LogCapture log;
        data().EquipList();
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(Kept(1), "(none)");
    }
}

}  // namespace
}  // namespace zumzum::test
