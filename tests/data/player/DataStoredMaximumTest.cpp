// Values at the largest number the store holds: a reward, a purchase or a won stage on top of them keeps the
// maximum instead of wrapping, and the change reported is worked out without overflow.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/player/LocalData.h"
#include "data/player/StageOutcome.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// These tests push stored values past the largest int through awards, stage outcomes, purchases
// and experience gains, and expect the maximum to stay. Most starting values are written through
// LocalData, the change then runs through the shared Data player, and the result is read back from
// either side.
constexpr int kMost = std::numeric_limits<int>::max();

class DataStoredMaximumTest : public DataTest {};

TEST_F(DataStoredMaximumTest, ARewardOnAFullBalanceKeepsTheMaximum) {
    struct Case {
        const char* what;
        int kind;
        void (*fill)(int);
        int (*read)();
    };
    const Case cases[] = {
        {"gold", 1, &LocalData::SetGold, &LocalData::Gold},
        {"diamonds", 2, &LocalData::SetDiamond, &LocalData::Diamond},
        {"energy", 3, &LocalData::Setpower, &LocalData::power},
        {"stones", 4, &LocalData::SetStone, &LocalData::Stone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting 10 short, an award of 500 would pass the limit by 490; the second award then
        // starts exactly at the limit, so both ways of overflowing are covered.
        c.fill(kMost - 10);
        data().Award({AwardLine(c.kind, 500)}, true);
        EXPECT_EQ(c.read(), kMost);
        data().Award({AwardLine(c.kind, 500)}, false);
        EXPECT_EQ(c.read(), kMost);
    }
}

TEST_F(DataStoredMaximumTest, TheGoldOfAWonStageOnAFullPurseKeepsTheMaximumAndTheStreakCounts) {
    LocalData::SetGold(kMost);
    LocalData::SetWinStreak(kMost);
    StageOutcome outcome;
    outcome.isPass = true;
    outcome.awardList = {AwardLine(1, 120)};
    data().GrantStageOutcome(outcome);
    EXPECT_EQ(data().Gold(), kMost);
    EXPECT_EQ(LocalData::WinStreak(), kMost);
}

TEST_F(DataStoredMaximumTest, TheReportedDifferenceHoldsWithinTheRecordsRange) {
    Data& player = data();
    player.ChangeTypeGold = ChangeType::GM;
    LocalData::SetGold(kMost);
    // The plain difference, -50 - 2147483647, lies below the smallest int, so it cannot be worked
    // out in int.
    player.SetGold(-50);
    EXPECT_EQ(player.Gold(), 0);
    LocalData::SetGold(-50);
    // Drops the record of the earlier fall to 0, so that the rise leaves exactly one Coins_ line
    // to check.
    ClearJournal();
    player.SetGold(kMost);
    EXPECT_EQ(player.Gold(), kMost);
    const Strings use = JournalOf("Coins_");
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0], "Coins_Get CoinNum=" + std::to_string(kMost) + " Type=GM isNew=True Level_ID=1");
}

TEST_F(DataStoredMaximumTest, EnergyBoughtOnAFullStoreKeepsTheMaximum) {
    LocalData::Setpower(kMost - 1);
    LocalData::SetDiamond(100);
    // Only one more energy fits, yet the full price of 50 diamonds is paid: 100 becomes 50.
    EXPECT_TRUE(data().BuyPowerWithDiamond(50, 30));
    EXPECT_EQ(data().Power(), kMost);
    EXPECT_EQ(data().Diamond(), 50);
}

TEST_F(DataStoredMaximumTest, ExperienceBeyondTheRangeClimbsAndKeepsTheMaximum) {
    LocalData::SetlvProgress(kMost);
    EXPECT_TRUE(data().AddLvValue(kMost));
    EXPECT_EQ(data().CurrExp(), kMost);
}

}  // namespace
}  // namespace zumzum::test
