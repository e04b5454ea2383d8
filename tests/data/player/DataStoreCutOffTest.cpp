// Changes of several player values that must agree, with the store cut off at each of their writes in turn:
// what the next run finds is always the old state or, once every write got through, the new one; the
// running game reads the same as the store, its bag in memory included; and no broadcast, record or screen
// effect goes out for a change that did not get through.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "BoxInfo.gen.h"
#include "EquipmentFixture.h"
#include "PlayerExpConfigInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "TalentInfo.gen.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "data/player/StageOutcome.h"
#include "engine/prefs/PreferenceError.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/FailingPreferenceStore.h"

namespace zumzum::test {
namespace {

using Snapshot = std::map<std::string, std::optional<int>>;

const std::vector<std::string> kKeys = {
    "LocalKeyGold",    "LocalKeyDiamond",    "LocalKeyStone",      "LocalKeypower",   "LocalKeypowerTime",
    "LocalKeylv",      "LocalKeylvProgress", "LocalKeyLevelIndex", "LocalKeyScroll1", "LocalKeyScroll2",
    "LocalKeyScroll3", "LocalKeyScroll4",    "LocalKeyWinStreak",  "LevelLayer1",     "BoxInfoOwner1",
    "LocalKeyTalent",  "LocalKeyTalentR",
};

int Need(int level) {
    return PlayerExpConfigInfo::GetInfoBySheetId(1, level)->m_exp;
}

std::shared_ptr<EquipInfo> Item(int id) {
    return EquipInfo::NewItem(id);
}

/// A won frontier stage: experience across a level, a deeper layer, gold and a scroll line, two items and
/// a scroll.
StageOutcome WonStage() {
    StageOutcome outcome;
    outcome.isPass = true;
    outcome.layer = 12;
    outcome.addExp = Need(1) + 1;
    outcome.awardList = {AwardLine(1, 80), AwardLine(2, 3), AwardLine(5, 1)};
    outcome.equipList = {Item(201000001), Item(101000002)};
    outcome.scrollList = {ScrollOf(3)};
    return outcome;
}

void OnTheFrontier(Data& d) {
    d.HomeLevelIndex = d.LevelIndex();
    LocalData::SetWinStreak(2);
}

/// A player who can buy first-track node 5 (level 3, 460 gold) and second-track talent 2 (node 4: level
/// 2, 10 stones).
void ReadyForTalents(Data&) {
    LocalData::Setlv(3);
    LocalData::SetGold(500);
    LocalData::SetStone(12);
    LocalData::SetTalent(4);
    LocalData::SetTalentR(1);
}

struct Change {
    const char* name;
    std::function<void(Data&)> seed;
    std::function<void(Data&)> run;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

void NoSeed(Data&) {}

const Change kChanges[] = {
    {"RewardList", NoSeed,
     [](Data& d) {
         d.Award({AwardLine(1, 50), AwardLine(2, 5), AwardLine(3, 10), AwardLine(4, 6), AwardLine(7, 2)},
                 true);
     }},
    {"BoxClaim",
     [](Data& d) {
         const BoxInfo& box = *BoxInfo::GetInfoById(1);
         d.SetLevelLayer(box.m_Level, box.m_Layer);
     },
     [](Data& d) { ASSERT_TRUE(d.ClaimBox(*BoxInfo::GetInfoById(1))); }},
    {"LevelUpAcrossLevels", NoSeed, [](Data& d) { d.AddLvValue(Need(1) + Need(2) + 5); }},
    {"ExperienceSetterLevelUp", NoSeed, [](Data& d) { d.SetCurrExp(Need(1) + 3); }},
    {"EnergySpentFromFull", NoSeed, [](Data& d) { d.SetPower(20); }},
    {"EnergyTick",
     [](Data&) {
         LocalData::Setpower(10);
         LocalData::SetpowerTime(static_cast<int>(kDataNow - 1000));
     },
     [](Data& d) { d.OnCountDown(); }},
    {"EnergyForDiamonds",
     [](Data& d) {
         d.SetDiamond(150);
         d.SetPower(20);
     },
     [](Data& d) { d.BuyPowerWithDiamond(100, 30); }},
    {"ScrollList", NoSeed,
     [](Data& d) {
         d.AddScrollList({ScrollOf(4), ScrollOf(4), ScrollOf(2)});
     }},
    {"StageWon", OnTheFrontier, [](Data& d) { d.GrantStageOutcome(WonStage()); }},
    {"StageLost", OnTheFrontier,
     [](Data& d) {
         StageOutcome lost = WonStage();
         lost.isPass = false;
         d.GrantStageOutcome(lost);
     }},
    {"StageWonInsideACallersTransaction", OnTheFrontier,
     [](Data& d) {
         LocalTransaction outer;
         d.GrantStageOutcome(WonStage());
         outer.Commit();
     }},
    {"FirstTrackTalent", ReadyForTalents,
     [](Data& d) { ASSERT_TRUE(d.BuyTalent(*TalentInfo::GetInfoById(5), false)); }},
    {"SecondTrackTalent", ReadyForTalents,
     [](Data& d) { ASSERT_TRUE(d.BuyTalent(*TalentInfo::GetInfoById(4), true)); }},
};

class DataStoreCutOffTest : public EquipmentTest, public ::testing::WithParamInterface<Change> {
  protected:
    /// The keys as a new connection to the store file finds them.
    static Snapshot StoredState(const LocalDataScope& scope) {
        engine::PreferenceStore nextRun(scope.File());
        Snapshot state;
        for (const std::string& key : kKeys)
            state[key] = nextRun.HasKey(key) ? std::optional<int>(nextRun.GetInt(key, 0)) : std::nullopt;
        return state;
    }
    /// The keys as the running game reads them; a missing key reads as the stored snapshot says.
    static Snapshot ReadState(const Snapshot& stored) {
        Snapshot state;
        for (const auto& [key, value] : stored)
            state[key] = value ? std::optional<int>(LocalData::GetInt(key, -1)) : std::nullopt;
        return state;
    }

    struct Run {
        Snapshot stored;
        int writes;
        /// The broadcasts and records, then the screen calls.
        std::vector<std::string> journal;
    };
    /// Runs the change on a fresh store whose write number `failingWrite` fails (0: none fails), with the
    /// bag and worn copies built in memory beforehand.
    Run RunCutOff(const Change& change, int failingWrite, Snapshot* before = nullptr) {
        LocalDataScope scope;
        Reseed(LocalKeyTable::EquipList.def, {101000001});
        ForgetReasons(data());
        change.seed(data());
        data().EquipList();
        data().BodyEquip();
        if (before != nullptr) *before = StoredState(scope);
        ClearAll();
        FailingPreferenceStore failing(scope.Store(), failingWrite);
        LocalData::SetStore(&failing);
        try {
            change.run(data());
        } catch (const engine::PreferenceError&) {
        }
        const Snapshot stored = StoredState(scope);
        EXPECT_EQ(ReadState(stored), stored) << "write " << failingWrite << ": the game reads what is stored";
        EXPECT_EQ(Counted(data().EquipListCache), StoredBag())
            << "write " << failingWrite << ": the bag list";
        EXPECT_EQ(Counted(data().BodyEquip()), Counted(WornFromTheStore()))
            << "write " << failingWrite << ": the worn copies";
        EXPECT_EQ(DeliveredInsideTransaction(), 0)
            << "write " << failingWrite << ": nothing before the commit";
        LocalData::SetStore(&scope.Store());
        std::vector<std::string> journal = FullJournal();
        journal.insert(journal.end(), view.calls.begin(), view.calls.end());
        return {stored, failing.Writes(), journal};
    }
    /// Each run starts from the reasons a fresh game has.
    static void ForgetReasons(Data& d) {
        for (ChangeType* reason :
             {&d.ChangeTypeItem, &d.ChangeTypePower, &d.ChangeTypelv, &d.ChangeTypeTalent,
              &d.ChangeTypeTalentR, &d.ChangeTypeGold, &d.ChangeTypeStone, &d.ChangeTypeDiamond})
            *reason = ChangeType::UnKnown;
    }
    static std::vector<std::shared_ptr<EquipInfo>> WornFromTheStore() {
        std::vector<std::shared_ptr<EquipInfo>> worn;
        for (int id : StoredWorn())
            if (id != 0) worn.push_back(EquipInfo::NewItem(id));
        return worn;
    }
};

TEST_P(DataStoreCutOffTest, AnyCutLeavesTheOldOrTheNewStateAndSendsOnlyWhatWasStored) {
    const Change& change = GetParam();
    Snapshot before;
    const Run whole = RunCutOff(change, 0, &before);
    ASSERT_NE(whole.stored, before) << "the change changes something";
    ASSERT_GE(whole.writes, 2) << "several keys";
    ASSERT_FALSE(whole.journal.empty()) << "the change is broadcast and reported";
    for (int failing = 1; failing <= whole.writes; ++failing) {
        const Run cut = RunCutOff(change, failing);
        EXPECT_EQ(cut.stored, before) << "cut at write " << failing << " of " << whole.writes;
        EXPECT_EQ(cut.journal, std::vector<std::string>{})
            << "cut at write " << failing << " of " << whole.writes;
    }
    const Run last = RunCutOff(change, whole.writes + 1);
    EXPECT_EQ(last.stored, whole.stored);
    EXPECT_EQ(last.journal, whole.journal);
}

INSTANTIATE_TEST_SUITE_P(Changes, DataStoreCutOffTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumzum::test
