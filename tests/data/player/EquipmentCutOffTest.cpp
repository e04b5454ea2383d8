// Every equipment change with the store cut off at each of its writes in turn: the next run finds the old
// state or, once every write got through, the new one; no item, gold or scroll is lost or made twice, the
// bag list and worn copies in memory agree with the store, and nothing is broadcast, reported or shown for
// a change that did not get through.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EquipmentFixture.h"
#include "data/player/LocalKeyTable.h"
#include "engine/prefs/PreferenceError.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/FailingPreferenceStore.h"

namespace zumzum::test {
namespace {

/// What the player owns as a store holds it.
struct Holdings {
    Owned bag;
    std::vector<int> worn;
    int gold;
    int weaponScrolls;
    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
    *out << "bag {";
    for (const auto& [id, count] : h.bag)
        *out << " " << id << "x" << count;
    *out << " } worn {";
    for (int id : h.worn)
        *out << " " << id;
    *out << " } gold " << h.gold << " scrolls " << h.weaponScrolls;
}

struct Operation {
    const char* name;
    std::string bag;
    std::vector<int> worn;
    /// Chooses the items and runs the change; true when it was made.
    std::function<bool(Data&, EquipmentTest&)> run;
    Holdings after;
};

void PrintTo(const Operation& op, std::ostream* out) {
    *out << op.name;
}

std::shared_ptr<EquipInfo> First(Data& data, int id) {
    for (const auto& item : data.EquipList())
        if (item->m_Id == id) return item;
    return nullptr;
}

bool Combine(Data& data, std::shared_ptr<EquipInfo> first,
             std::vector<std::shared_ptr<EquipInfo>> materials) {
    data.Combine00 = first;
    data.CombineCount = first->CombineCount();
    data.Combine01 = materials[0];
    data.Combine02 = materials.size() > 1 ? materials[1] : nullptr;
    return data.CombineEquip() != nullptr;
}

constexpr int kGold = 1000;
constexpr int kScrolls = 5;

const Operation kOperations[] = {
    {"EquipIntoAnOccupiedSlot",
     "{{101000002 = 1},{201000001 = 1}}",
     {101000001},
     [](Data& d, EquipmentTest&) { return d.Equip(First(d, 101000002)); },
     {{{101000001, 1}, {201000001, 1}}, {101000002, 0, 0, 0, 0, 0}, kGold, kScrolls}},
    {"TakeOff",
     "{{201000001 = 1}}",
     {101000001},
     [](Data& d, EquipmentTest&) {
         d.UnEquip(EquitType::Weapon);
         return true;
     },
     {{{101000001, 1}, {201000001, 1}}, {0, 0, 0, 0, 0, 0}, kGold, kScrolls}},
    {"UpgradeInTheBag",
     "{{101000004 = 1},{101000001 = 1}}",
     {},
     [](Data& d, EquipmentTest&) { return d.UpgradeEquip(First(d, 101000004)) != nullptr; },
     {{{101000005, 1}, {101000001, 1}}, {0, 0, 0, 0, 0, 0}, kGold - 190, kScrolls - 2}},
    {"UpgradeWorn",
     "{{101000004 = 1}}",
     {101000004},
     [](Data& d, EquipmentTest&) { return d.UpgradeEquip(d.Equip1()) != nullptr; },
     {{{101000004, 1}}, {101000005, 0, 0, 0, 0, 0}, kGold - 190, kScrolls - 2}},
    {"BreakDownInTheBag",
     "{{101000004 = 1}}",
     {},
     [](Data& d, EquipmentTest&) { return d.BreakDownEquip(First(d, 101000004)) != nullptr; },
     {{{101000001, 1}}, {0, 0, 0, 0, 0, 0}, kGold + 240, kScrolls + 3}},
    {"BreakDownWorn",
     "{}",
     {101000004},
     [](Data& d, EquipmentTest&) { return d.BreakDownEquip(d.Equip1()) != nullptr; },
     {{{101000001, 1}}, {0, 0, 0, 0, 0, 0}, kGold + 240, kScrolls + 3}},
    {"CombineThreeInTheBag",
     "{{101000003 = 1},{101000001 = 1},{101000002 = 1},{301000001 = 1}}",
     {},
     [](Data& d, EquipmentTest&) {
         return Combine(d, First(d, 101000003), {First(d, 101000001), First(d, 101000002)});
     },
     {{{101001003, 1}, {301000001, 1}}, {0, 0, 0, 0, 0, 0}, kGold + 30, kScrolls + 1}},
    {"CombineWithAWornMaterial",
     "{{101000003 = 1},{101000001 = 1}}",
     {101000002},
     [](Data& d, EquipmentTest&) {
         return Combine(d, First(d, 101000003), {First(d, 101000001), d.Equip1()});
     },
     {{}, {101001003, 0, 0, 0, 0, 0}, kGold + 30, kScrolls + 1}},
    {"CombineAWornFirstItem",
     "{{102003004 = 1}}",
     {101003002},
     [](Data& d, EquipmentTest&) { return Combine(d, d.Equip1(), {First(d, 102003004)}); },
     {{}, {101004002, 0, 0, 0, 0, 0}, kGold + 50 + 130 + 230, kScrolls + 3}},
};

class EquipmentCutOffTest : public EquipmentTest, public ::testing::WithParamInterface<Operation> {
  protected:
    /// What a new connection to the store file finds.
    static Holdings Stored(const LocalDataScope& scope) {
        engine::PreferenceStore nextRun(scope.File());
        Holdings h;
        for (const auto& [id, count] : Commonfun::StringToDictionary(
                 nextRun.GetString(LocalKeyTable::EquipList.key, LocalKeyTable::EquipList.def)))
            h.bag[Commonfun::ConvertInt(id)] += Commonfun::ConvertInt(count);
        for (const auto* slot : {&LocalKeyTable::Equip1, &LocalKeyTable::Equip2, &LocalKeyTable::Equip3,
                                 &LocalKeyTable::Equip4, &LocalKeyTable::Equip5, &LocalKeyTable::Equip6})
            h.worn.push_back(nextRun.GetInt(slot->key, slot->def));
        h.gold = nextRun.GetInt(LocalKeyTable::Gold.key, LocalKeyTable::Gold.def);
        h.weaponScrolls = nextRun.GetInt(LocalKeyTable::Scroll1.key, LocalKeyTable::Scroll1.def);
        return h;
    }

    /// The bag list and the worn copies in memory agree with what the game reads from the store.
    void ExpectMemoryAgrees(int failingWrite) {
        Data& player = data();
        EXPECT_EQ(Counted(player.EquipListCache), StoredBag())
            << "write " << failingWrite << ": the bag list";
        const std::vector<int> worn = StoredWorn();
        const std::shared_ptr<EquipInfo>* caches[] = {&player.EquipCache1, &player.EquipCache2,
                                                      &player.EquipCache3, &player.EquipCache4,
                                                      &player.EquipCache5, &player.EquipCache6};
        for (std::size_t slot = 0; slot < 6; ++slot) {
            if (*caches[slot]) {
                EXPECT_EQ((*caches[slot])->m_Id, worn[slot]) << "write " << failingWrite << ": a worn copy";
            }
        }
    }

    /// Seeds a fresh store, builds the caches, and runs the operation with write `failingWrite` failing (0:
    /// none). Returns whether it was made, what is stored after it and the writes it attempted.
    struct Run {
        bool made;
        Holdings stored;
        int writes;
        /// The broadcasts and records, then the screen calls.
        std::vector<std::string> journal;
    };
    Run RunCutOff(const Operation& op, int failingWrite, Holdings* before = nullptr) {
        LocalDataScope scope;
        LocalData::SetGold(kGold);
        LocalData::SetScroll1(kScrolls);
        Reseed(op.bag, op.worn);
        data().ClearCombine();
        data().EquipList();
        data().BodyEquip();
        if (before != nullptr) *before = Stored(scope);
        ClearAll();
        FailingPreferenceStore failing(scope.Store(), failingWrite);
        LocalData::SetStore(&failing);
        bool made = false;
        try {
            made = op.run(data(), *this);
        } catch (const engine::PreferenceError&) {
        }
        ExpectMemoryAgrees(failingWrite);
        EXPECT_EQ(DeliveredInsideTransaction(), 0)
            << "write " << failingWrite << ": nothing before the commit";
        LocalData::SetStore(&scope.Store());
        std::vector<std::string> journal = FullJournal();
        journal.insert(journal.end(), view.calls.begin(), view.calls.end());
        return {made, Stored(scope), failing.Writes(), journal};
    }
};

TEST_P(EquipmentCutOffTest, AnyCutLeavesTheOldOrTheNewHoldings) {
    const Operation& op = GetParam();
    Holdings before;
    const Run whole = RunCutOff(op, 0, &before);
    ASSERT_TRUE(whole.made);
    EXPECT_EQ(whole.stored, op.after) << "what the rule gives";
    ASSERT_GE(whole.writes, 2);
    ASSERT_FALSE(whole.journal.empty());
    for (int failing = 1; failing <= whole.writes; ++failing) {
        const Run cut = RunCutOff(op, failing);
        EXPECT_FALSE(cut.made);
        EXPECT_EQ(cut.stored, before) << "cut at write " << failing << " of " << whole.writes;
        EXPECT_EQ(cut.journal, std::vector<std::string>{})
            << "cut at write " << failing << " of " << whole.writes;
    }
    const Run last = RunCutOff(op, whole.writes + 1);
    EXPECT_TRUE(last.made);
    EXPECT_EQ(last.stored, op.after);
    EXPECT_EQ(last.journal, whole.journal);
}

INSTANTIATE_TEST_SUITE_P(Operations, EquipmentCutOffTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumzum::test
