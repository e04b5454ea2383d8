// Changes of several player values that must agree, with the store cut off at each of their writes in turn:
// what the next run finds is always the old state or, once every write got through, the new one, and the
// running game reads the same as the store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "BoxInfo.gen.h"
#include "DataFixture.h"
#include "PlayerExpConfigInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "data/player/LocalData.h"
#include "data/player/LocalTransaction.h"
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
};

AwardInfo Line(int kind, int count) {
    AwardInfo line = AwardInfo::Clone(*AwardInfo::GetInfoById(kind));
    line.Count = count;
    return line;
}

ScrollInfo Scroll(int kind) {
    return ScrollInfo::Clone(*ScrollInfo::GetInfoById(kind));
}

int Need(int level) {
    return PlayerExpConfigInfo::GetInfoBySheetId(1, level)->m_exp;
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
         d.Award({Line(1, 50), Line(2, 5), Line(3, 10), Line(4, 6), Line(7, 2)}, true);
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
         d.AddScrollList({Scroll(4), Scroll(4), Scroll(2)});
     }},
    {"StageResult", NoSeed,
     [](Data& d) {
         LocalTransaction result;
         d.ChangeTypelv = ChangeType::LevelWin;
         d.AddLvValue(Need(1) + 1);
         d.SetLevelLayer(1, 12);
         d.Award({Line(1, 80), Line(5, 1)}, false);
         d.AddScrollList({Scroll(3)});
         d.SetLevelIndex(d.LevelIndex() + 1);
         LocalData::SetWinStreak(LocalData::WinStreak() + 1);
         result.Commit();
     }},
};

class DataStoreCutOffTest : public DataTest, public ::testing::WithParamInterface<Change> {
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

    /// Runs the change on a fresh store whose write number `failingWrite` fails (0: none fails). Returns
    /// the stored state after it and the writes it attempted.
    std::pair<Snapshot, int> RunCutOff(const Change& change, int failingWrite, Snapshot* before = nullptr) {
        LocalDataScope scope;
        change.seed(data());
        if (before != nullptr) *before = StoredState(scope);
        FailingPreferenceStore failing(scope.Store(), failingWrite);
        LocalData::SetStore(&failing);
        try {
            change.run(data());
        } catch (const engine::PreferenceError&) {
        }
        const Snapshot stored = StoredState(scope);
        EXPECT_EQ(ReadState(stored), stored) << "write " << failingWrite << ": the game reads what is stored";
        LocalData::SetStore(&scope.Store());
        return {stored, failing.Writes()};
    }
};

TEST_P(DataStoreCutOffTest, AnyCutLeavesTheOldOrTheNewState) {
    const Change& change = GetParam();
    Snapshot before;
    const auto [after, writes] = RunCutOff(change, 0, &before);
    ASSERT_NE(after, before) << "the change changes something";
    ASSERT_GE(writes, 2) << "several keys";
    for (int failing = 1; failing <= writes; ++failing)
        EXPECT_EQ(RunCutOff(change, failing).first, before) << "cut at write " << failing << " of " << writes;
    EXPECT_EQ(RunCutOff(change, writes + 1).first, after);
}

INSTANTIATE_TEST_SUITE_P(Changes, DataStoreCutOffTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumzum::test
