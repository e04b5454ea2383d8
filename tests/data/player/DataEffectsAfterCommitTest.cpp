// The player data's broadcasts, records and screen effects inside a caller's store transaction: the same
// ones in the same order as without it, only later, after the commit; none when it is undone, and the bag
// in memory back as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "EquipmentFixture.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"

namespace zumzum::test {
namespace {

class DataEffectsAfterCommitTest : public EquipmentTest {
  protected:
    /// The journal of `change` on a fresh store with the bag built in memory, and the journal as it stood
    /// just before a wrapping transaction's commit (empty without one).
    struct Run {
        std::vector<std::string> journal;
        std::vector<std::string> beforeCommit;
    };
    Run RunOnAFreshStore(const std::function<void(Data&)>& change, bool wrapped) {
        Run run;
        {
            LocalDataScope scope;
            Reseed(LocalKeyTable::EquipList.def);
            LocalData::SetLaunchTime(static_cast<int>(kDataNow));
            data().EquipList();
            ClearAll();
            if (wrapped) {
                LocalTransaction outer;
                change(data());
                run.beforeCommit = Everything();
                outer.Commit();
            } else {
                change(data());
            }
            run.journal = Everything();
        }
        LocalData::SetStore(&m_store.Store());
        return run;
    }
    std::vector<std::string> Everything() const {
        std::vector<std::string> lines = FullJournal();
        lines.insert(lines.end(), view.calls.begin(), view.calls.end());
        return lines;
    }
};

// Setters that store at once, with reasons changing between them, so every record's fields and every
// broadcast's place show.
void ManyChanges(Data& d) {
    d.ChangeTypeGold = ChangeType::Box;
    d.SetGold(d.Gold() + 50);
    d.ChangeTypeGold = ChangeType::Talent;
    d.SetGold(d.Gold() - 20);
    d.ChangeTypePower = ChangeType::Nature;
    d.SetPower(25);
    d.ChangeTypelv = ChangeType::LevelWin;
    d.Setlv(2);
    d.ChangeTypeItem = ChangeType::LevelWin;
    d.AddEquip(201000001);
    d.ChangeTypeItem = ChangeType::Combine;
    d.RemoveEquip(101000001);
    d.AddScroll(2, 3);
    d.SetLevelIndex(2);
    d.SetAdsNum(1);
    d.ChangeTypeTalent = ChangeType::Talent;
    d.SetTalent(1);
    AwardInfo gold = AwardInfo::Clone(*AwardInfo::GetInfoById(1));
    gold.Count = 7;
    d.Award({gold}, true);
}

TEST_F(DataEffectsAfterCommitTest, InsideATransactionTheSameEffectsGoOutInOrderAfterTheCommit) {
    const Run bare = RunOnAFreshStore(ManyChanges, false);
    const Run wrapped = RunOnAFreshStore(ManyChanges, true);
    EXPECT_EQ(wrapped.beforeCommit, std::vector<std::string>{});
    EXPECT_EQ(wrapped.journal, bare.journal);
    EXPECT_EQ(DeliveredInsideTransaction(), 0);
    ASSERT_GE(bare.journal.size(), 20u);
    EXPECT_EQ(bare.journal.front(), "Coins_Get CoinNum=50 Type=Box isNew=True Level_ID=1");
}

TEST_F(DataEffectsAfterCommitTest, AnUndoneTransactionSendsNothingAndPutsMemoryBack) {
    Reseed("{{101000002 = 1}}", {101000001});
    Data& d = data();
    const auto bag = d.EquipList();
    const auto worn = d.Equip1();
    ClearAll();
    {
        LocalTransaction outer;
        d.SetGold(1);
        d.AddEquip(201000001);
        d.Equip(BagItem(101000002));
        d.UnEquip(EquitType::Weapon);
        // Left without a commit, as an exception would leave it.
    }
    EXPECT_EQ(Everything(), std::vector<std::string>{});
    EXPECT_EQ(d.Gold(), 300);
    EXPECT_EQ(d.EquipList(), bag) << "the same items";
    EXPECT_EQ(d.Equip1(), worn);
    EXPECT_EQ(Counted(d.EquipList()), StoredBag());
}

}  // namespace
}  // namespace zumzum::test
