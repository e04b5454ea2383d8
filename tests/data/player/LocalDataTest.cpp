/*
 * Checks how LocalData's typed properties map to keys, defaults and stored values, and how its
 * cache stays in step with the store. Most tests run on a fresh store held by the fixture and look
 * at both sides: through LocalData, which may answer from its cache, and directly in the store. A
 * store that fails at a chosen write shows that a failed write or a cut transaction changes
 * neither side. Since LocalData is static, a test that needs another store installs it with
 * SetStore.
 */
#include "data/player/LocalData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "engine/prefs/PreferenceError.h"
#include "support/FailingPreferenceStore.h"
#include "support/LocalDataScope.h"

using zumzum::LocalData;
using zumzum::LocalKeyTable;
using zumzum::LocalTransaction;
using zumzum::test::FailingPreferenceStore;

namespace {

// One integer property: its stored key, the value read while the key is absent, and its static
// accessors as plain function pointers, so that one loop can run over the whole table.
struct IntProperty {
    const char* key;
    int def;
    int (*get)();
    void (*set)(int);
};
// The same for booleans, which the store keeps as the integers 1 and 0.
struct BoolProperty {
    const char* key;
    bool def;
    bool (*get)();
    void (*set)(bool);
};

// The persisted format: a wrong key or default here loses a player's progress.
const IntProperty kIntProperties[] = {
    {"LocalKeyGold", 300, LocalData::Gold, LocalData::SetGold},
    {"LocalKeyDiamond", 0, LocalData::Diamond, LocalData::SetDiamond},
    {"LocalKeylv", 1, LocalData::lv, LocalData::Setlv},
    {"LocalKeypower", 30, LocalData::power, LocalData::Setpower},
    {"LocalKeylvProgress", 0, LocalData::lvProgress, LocalData::SetlvProgress},
    {"LocalKeyLanguage", 0, LocalData::Language, LocalData::SetLanguage},
    {"LocalKeyEquip1", 0, LocalData::Equip1, LocalData::SetEquip1},
    {"LocalKeyEquip2", 0, LocalData::Equip2, LocalData::SetEquip2},
    {"LocalKeyEquip3", 0, LocalData::Equip3, LocalData::SetEquip3},
    {"LocalKeyEquip4", 0, LocalData::Equip4, LocalData::SetEquip4},
    {"LocalKeyEquip5", 0, LocalData::Equip5, LocalData::SetEquip5},
    {"LocalKeyEquip6", 0, LocalData::Equip6, LocalData::SetEquip6},
    {"LocalKeyScroll1", 0, LocalData::Scroll1, LocalData::SetScroll1},
    {"LocalKeyScroll2", 0, LocalData::Scroll2, LocalData::SetScroll2},
    {"LocalKeyScroll3", 0, LocalData::Scroll3, LocalData::SetScroll3},
    {"LocalKeyScroll4", 0, LocalData::Scroll4, LocalData::SetScroll4},
    {"LocalKeyScroll5", 0, LocalData::Scroll5, LocalData::SetScroll5},
    {"LocalKeyScroll6", 0, LocalData::Scroll6, LocalData::SetScroll6},
    {"LocalKeypowerTime", 0, LocalData::powerTime, LocalData::SetpowerTime},
    {"LocalKeyTalent", 0, LocalData::Talent, LocalData::SetTalent},
    {"LocalKeyTalentR", 0, LocalData::TalentR, LocalData::SetTalentR},
    {"LocalKeyStone", 0, LocalData::Stone, LocalData::SetStone},
    {"LocalKeyBoxIndex", 0, LocalData::BoxIndex, LocalData::SetBoxIndex},
    {"LocalKeyLevelIndex", 1, LocalData::LevelIndex, LocalData::SetLevelIndex},
    {"LocalKeyGuideIndex", -1, LocalData::GuideIndex, LocalData::SetGuideIndex},
    {"LocalKeyLaunchTime", 0, LocalData::LaunchTime, LocalData::SetLaunchTime},
    {"LocalKeyWinStreak", 0, LocalData::WinStreak, LocalData::SetWinStreak},
    {"LocalKeyOpenNum", 0, LocalData::OpenNum, LocalData::SetOpenNum},
    {"LocalKeyPlayDays", 0, LocalData::PlayDays, LocalData::SetPlayDays},
    {"LocalKeyAdsNum", 0, LocalData::AdsNum, LocalData::SetAdsNum},
};
const BoolProperty kBoolProperties[] = {
    {"LocalKeyis8080", true, LocalData::is8080, LocalData::Setis8080},
    {"LocalKeyisMusic", true, LocalData::isMusic, LocalData::SetisMusic},
    {"LocalKeyIsSound", true, LocalData::IsSound, LocalData::SetIsSound},
    {"LocalKeyisShopState", false, LocalData::isShopState, LocalData::SetisShopState},
    {"LocalKeyisfreePower", false, LocalData::isfreePower, LocalData::SetisfreePower},
    {"LocalKeyFirstBegin", true, LocalData::FirstBegin, LocalData::SetFirstBegin},
    {"LocalKeyDayFirstBegin", true, LocalData::DayFirstBegin, LocalData::SetDayFirstBegin},
    {"LocalKeyisLaucherEntryLevel", true, LocalData::isLaucherEntryLevel, LocalData::SetisLaucherEntryLevel},
    {"LocalKeyisEquipAni", false, LocalData::isEquipAni, LocalData::SetisEquipAni},
    {"LocalKeyisTalentAni", false, LocalData::isTalentAni, LocalData::SetisTalentAni},
};
// The bag of a player without a stored list: one item 101000001.
constexpr const char* kFreshBag = "{{101000001 = 1}}";

class LocalDataTest : public ::testing::Test {
  protected:
    // Built anew for each test, so no key written by one test is found in the store of the next.
    zumzum::test::LocalDataScope m_scope;
};

TEST_F(LocalDataTest, AFreshStoreReadsTheDefaultsAndWritesNothing) {
    // Any write would throw: the first one fails.
    FailingPreferenceStore noWrites(m_scope.Store(), 1);
    LocalData::SetStore(&noWrites);
    for (const auto& p : kIntProperties)
        EXPECT_EQ(p.get(), p.def) << p.key;
    for (const auto& p : kBoolProperties)
        EXPECT_EQ(p.get(), p.def) << p.key;
    EXPECT_EQ(LocalData::EquipList(), kFreshBag);
    // Counts attempted writes, so a write whose error was swallowed on the way would show here
    // too.
    EXPECT_EQ(noWrites.Writes(), 0);
    // Reading a default must not store it: Gold was read above, and its key is still absent.
    EXPECT_FALSE(m_scope.Store().HasKey("LocalKeyGold"));
}

TEST_F(LocalDataTest, EveryPropertyWritesThroughToItsOwnKey) {
    for (const auto& p : kIntProperties) {
        // An offset from the default makes the written value differ from what an absent key would
        // read; GuideIndex, for example, goes from -1 to 6.
        p.set(p.def + 7);
        EXPECT_EQ(m_scope.Store().GetInt(p.key, p.def), p.def + 7) << p.key;
    }
    for (const auto& p : kBoolProperties) {
        p.set(!p.def);
        // The fallback -1 is neither stored form, so a key that was not written cannot pass for
        // false. A property with default true was just set to false and must hold 0.
        EXPECT_EQ(m_scope.Store().GetInt(p.key, -1), p.def ? 0 : 1) << p.key;
    }
    LocalData::SetEquipList("{{101000001 = 2}}");
    EXPECT_EQ(m_scope.Store().GetString("LocalKeyEquipList", ""), "{{101000001 = 2}}");
    // Nothing else collided with these keys on the way.
    for (const auto& p : kIntProperties)
        EXPECT_EQ(p.get(), p.def + 7) << p.key;
}

TEST_F(LocalDataTest, BooleansAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    LocalData::SetisMusic(false);
    EXPECT_EQ(m_scope.Store().GetInt("LocalKeyisMusic", -1), 0);
    LocalData::SetisMusic(true);
    EXPECT_EQ(m_scope.Store().GetInt("LocalKeyisMusic", -1), 1);
    // Put directly into the store before IsSound is first read in this test, so the value is not
    // hidden by the cache. 2 is not 1 and therefore reads false, although the default is true.
    m_scope.Store().SetInt("LocalKeyIsSound", 2);
    EXPECT_FALSE(LocalData::IsSound());
    // ChangeBool stores the opposite of the current value, and its second argument stands in for
    // an absent key: true is turned into 0.
    LocalData::ChangeBool("never-set", true);
    EXPECT_EQ(m_scope.Store().GetInt("never-set", -1), 0);
    // Now the stored false is turned instead of the fallback, which gives true.
    LocalData::ChangeBool("never-set", true);
    // The fallback is false here, so true can only come from the value written above.
    EXPECT_TRUE(LocalData::GetBool("never-set", false));
}

TEST_F(LocalDataTest, ReadsComeFromTheCacheOnceAKeyWasReadOrWritten) {
    EXPECT_EQ(LocalData::Gold(), 300);
    m_scope.Store().SetInt("LocalKeyGold", 5);  // behind LocalData's back: not seen
    EXPECT_EQ(LocalData::Gold(), 300);
    LocalData::SetGold(42);
    // The same check after a write: the cache keeps the 42 it was given and not the 6 now in the
    // store.
    m_scope.Store().SetInt("LocalKeyGold", 6);
    EXPECT_EQ(LocalData::Gold(), 42);
}

TEST_F(LocalDataTest, ValuesSurviveTheNextRun) {
    LocalData::SetGold(1234);
    LocalData::SetisMusic(false);
    LocalData::SetEquipList("{{101000001 = 1},{102000001 = 3}}");
    // 0.25 has an exact binary form, so the plain equality below holds however the store widens
    // the number.
    LocalData::SetFloat("volume", 0.25f);
    // A second connection to the same file stands for the next start of the game; values must have
    // reached the file without a call to Save.
    engine::PreferenceStore nextRun(m_scope.File());
    LocalData::SetStore(&nextRun);
    EXPECT_EQ(LocalData::Gold(), 1234);
    EXPECT_FALSE(LocalData::isMusic());
    EXPECT_EQ(LocalData::EquipList(), "{{101000001 = 1},{102000001 = 3}}");
    // The fallback differs from the stored value, so a lost key would show.
    EXPECT_EQ(LocalData::GetFloat("volume", 1.0f), 0.25f);
}

// The number or name follows the prefix with no separator, so level 12 gives LevelLayer12. These
// keys are part of the saved format as well.
TEST_F(LocalDataTest, ComposedKeysAppendTheDigitsDirectly) {
    struct Composed {
        std::string key;
        std::string expected;
    };
    const Composed composed[] = {
        {LocalKeyTable::LevelLayer(12).key, "LevelLayer12"},
        {LocalKeyTable::DayFirstBeginOfDay(3).key, "LocalKeyDayFirstBegin3"},
        {LocalKeyTable::BoxInfoOwner(3).key, "BoxInfoOwner3"},
        {LocalKeyTable::completeTask(101).key, "completeTask101"},
        {LocalKeyTable::TaskGot(101).key, "TaskGot101"},
        {LocalKeyTable::HotUpdateFlagbaseInfo("ui").key, "HotUpdateFlagbaseInfoui"},
        {LocalKeyTable::HotUpdateFlagmd5("ui").key, "HotUpdateFlagmd5ui"},
        {LocalKeyTable::HotUpdateFlagversion("ui").key, "HotUpdateFlagversionui"},
    };
    for (const auto& c : composed)
        EXPECT_EQ(c.key, c.expected);
    // Nothing is stored under these three keys yet, so the results are the defaults that the key
    // objects carry.
    EXPECT_EQ(LocalData::Get(LocalKeyTable::HotUpdateFlagversion("ui")), 1);
    EXPECT_TRUE(LocalData::Get(LocalKeyTable::DayFirstBeginOfDay(3)));
    EXPECT_TRUE(LocalData::Get(LocalKeyTable::IsFristSelectSkill));
    LocalData::Set(LocalKeyTable::LevelLayer(12), 4);
    EXPECT_EQ(m_scope.Store().GetInt("LevelLayer12", 0), 4);
    // The type of the key selects the stored form: a boolean key is written as 1, an integer key
    // as the number itself.
    LocalData::Set(LocalKeyTable::BoxInfoOwner(3), true);
    EXPECT_EQ(m_scope.Store().GetInt("BoxInfoOwner3", 0), 1);
}

// Both values are cached by the writes before the deletion. If only the store were emptied, Gold
// would still answer 5 and isMusic false.
TEST_F(LocalDataTest, DeleteAllAlsoForgetsCachedValues) {
    LocalData::SetGold(5);
    LocalData::SetisMusic(false);
    LocalData::DeleteAll();
    EXPECT_FALSE(m_scope.Store().HasKey("LocalKeyGold"));
    EXPECT_EQ(LocalData::Gold(), 300);
    EXPECT_TRUE(LocalData::isMusic());
}

// The cache may take a value only once the store has accepted it; otherwise Gold would read 5 now
// and fall back to 300 at the next start.
TEST_F(LocalDataTest, AFailedWriteLeavesStoreAndCacheAlike) {
    FailingPreferenceStore failing(m_scope.Store(), 1);
    LocalData::SetStore(&failing);
    EXPECT_THROW(LocalData::SetGold(5), engine::PreferenceError);
    EXPECT_EQ(LocalData::Gold(), 300);
}

TEST_F(LocalDataTest, TheWrittenKeysMapsHoldEveryWriteUntilSave) {
    // The maps of written keys are static like the rest of LocalData, so they are emptied first;
    // entries left by earlier writes would break the exact comparisons below.
    LocalData::Save();
    LocalData::SetGold(5);
    // A second write to the same key replaces its entry: the map ends with one LocalKeyGold
    // holding 6.
    LocalData::SetGold(6);
    LocalData::SetFloat("volume", 0.5f);
    LocalData::SetEquipList("{}");
    LocalData::SetisMusic(false);
    LocalData::ChangeBool("never-set", true);
    // A read that must leave no entry in the integer map.
    EXPECT_EQ(LocalData::Diamond(), 0);
    FailingPreferenceStore failing(m_scope.Store(), 1);
    LocalData::SetStore(&failing);
    // The write fails, so LocalKeyStone must not appear in the map either.
    EXPECT_THROW(LocalData::SetStone(9), engine::PreferenceError);
    // Changing the store keeps the maps: the entries written before the change are still expected
    // below.
    LocalData::SetStore(&m_scope.Store());
    LocalData::SetGold(6);

    using Ints = LocalData::KeyMap<int>;
    using Bools = LocalData::KeyMap<bool>;
    EXPECT_EQ(LocalData::LocalSaveInt(), (Ints{{"LocalKeyGold", 6}})) << "reads and failed writes are not";
    EXPECT_EQ(LocalData::LocalSaveFloat(), (LocalData::KeyMap<float>{{"volume", 0.5f}}));
    EXPECT_EQ(LocalData::LocalSaveString(), (LocalData::KeyMap<std::string>{{"LocalKeyEquipList", "{}"}}));
    // ChangeBool is recorded with the value it stored: the absent key counted as true, so the
    // entry is false.
    EXPECT_EQ(LocalData::LocalSaveBool(), (Bools{{"LocalKeyisMusic", false}, {"never-set", false}}));

    // Values reach the store when they are set, so Save has only the record of written keys to
    // clear.
    LocalData::Save();
    EXPECT_TRUE(LocalData::LocalSaveInt().empty());
    EXPECT_TRUE(LocalData::LocalSaveFloat().empty());
    EXPECT_TRUE(LocalData::LocalSaveString().empty());
    EXPECT_TRUE(LocalData::LocalSaveBool().empty());
    m_scope.Store().SetInt("LocalKeyGold", 1);  // behind LocalData's back: the cache still answers
    EXPECT_EQ(LocalData::Gold(), 6) << "Save writes nothing and keeps the caches";
    EXPECT_EQ(m_scope.Store().GetString("LocalKeyEquipList", ""), "{}");
    EXPECT_FALSE(LocalData::isMusic());
}

// An equip that moves an item from the bag to a slot: bag text and slot must agree.
void Equip(int id, const char* bagAfter) {
    // Both writes belong to one transaction that takes effect at Commit. When a write throws,
    // Commit is not reached and leaving the scope must undo the bag text already set.
    LocalTransaction transaction;
    LocalData::SetEquipList(bagAfter);
    LocalData::SetEquip1(id);
    transaction.Commit();
}

TEST_F(LocalDataTest, ATransactionStoresAllOrNothingAndTheCacheFollows) {
    Equip(101000001, "{}");
    EXPECT_EQ(LocalData::Equip1(), 101000001);

    // The bag text is the first write and the slot the second, so the cut falls between the two
    // halves of the equip.
    FailingPreferenceStore failing(m_scope.Store(), 2);
    LocalData::SetStore(&failing);
    // Read through the new store before the cut, so the old bag text is in the cache and the check
    // after the failure also covers the cached value.
    EXPECT_EQ(LocalData::EquipList(), "{}");
    EXPECT_THROW(Equip(102000001, "{{101000001 = 1}}"), engine::PreferenceError);
    EXPECT_EQ(LocalData::EquipList(), "{}");
    EXPECT_EQ(LocalData::Equip1(), 101000001);
    // Asks the store itself, because the reads through LocalData above may come from the cache.
    EXPECT_EQ(m_scope.Store().GetString("LocalKeyEquipList", ""), "{}");
}

// Uses no fixture, since the fixture would install a store. Without one even a read throws, so a
// default is not mistaken for the player's saved value.
TEST(LocalDataWithoutStore, UseBeforeStartUpOpensTheStoreIsAnError) {
    LocalData::SetStore(nullptr);
    EXPECT_THROW(LocalData::Gold(), std::logic_error);
}

TEST(LocalDataOpenStore, OpensTheFileInTheDataFolder) {
    zumzum::test::TempDataDir dir;
    LocalData::OpenStore();
    LocalData::SetGold(77);
    // Detaches LocalData before a separate connection reads the file, so the 77 must come from the
    // file and not from a cache.
    LocalData::SetStore(nullptr);
    EXPECT_EQ(engine::PreferenceStore(dir.Path() / "prefs.sqlite").GetInt("LocalKeyGold", 0), 77);
}

}  // namespace
