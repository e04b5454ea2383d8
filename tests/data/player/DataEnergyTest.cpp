// Energy through the player data: the setter's records and countdown, the recovery tick on the server
// clock, and energy bought with diamonds, with energy and countdown always stored together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/player/LocalData.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Checks that stored energy and its countdown move together, whether the setter, the recovery tick
// or a diamond purchase changes them. The countdown is the absolute second at which the next point
// falls due, and 0 means nothing is recovering. Tests plant stored values with Seed or move the
// clock with SetNow, act through the player data, then read back the energy, the countdown and the
// journal. The maximum is 30 and the period 600 seconds unless a test sets others.
class DataEnergyTest : public DataTest {
  protected:
    /// Energy and countdown as stored, behind the player data's back.
    void Seed(int power, int64_t powerTime) {
        LocalData::Setpower(power);
        LocalData::SetpowerTime(static_cast<int>(powerTime));
    }
    int PowerTime() const { return LocalData::powerTime(); }
};

TEST_F(DataEnergyTest, StartingAStageAtFullEnergyStartsTheCountdown) {
    Data& player = data();
    player.ChangeTypePower = ChangeType::EntryLevel;
    player.SetPower(20);
    EXPECT_EQ(player.Power(), 20);
    EXPECT_EQ(PowerTime(), kDataNow + 600);
    EXPECT_EQ(Journal(), (Strings{"Power_Use Count=-10 Type=EntryLevel Curr=30 isNew=True Level_ID=1",
                                  "Deduct_Energy Remaining=30 reason=BuyPower isNew=True Level_ID=1",
                                  "user Power=20", "post ItemUpdataPowerUpdata"}));
}

// 20 + 30 = 50 is above the maximum of 30, so the pending due time at +300 is dropped to 0 instead
// of being left to run out.
TEST_F(DataEnergyTest, BuyingEnergyAboveTheMaximumStopsRecovery) {
    Seed(20, kDataNow + 300);
    Data& player = data();
    player.ChangeTypePower = ChangeType::AdBuy;
    player.SetPower(50);
    EXPECT_EQ(player.Power(), 50);
    EXPECT_EQ(PowerTime(), 0);
    EXPECT_EQ(Journal(), (Strings{"Power_Get Count=30 Type=AdBuy Curr=20 isNew=True Level_ID=1",
                                  "user Power=50", "post ItemUpdataPowerUpdata"}));
}

TEST_F(DataEnergyTest, EnergyNeverGoesBelowZeroAndAnUnchangedValueRecordsNothing) {
    Data& player = data();
    player.SetPower(-5);
    EXPECT_EQ(player.Power(), 0);
    // Clearing here leaves only the second write's lines: an unchanged value still sets the user
    // property and broadcasts, but gives no Power_Get or Power_Use.
    ClearJournal();
    player.SetPower(0);
    EXPECT_EQ(Journal(), (Strings{"user Power=0", "post ItemUpdataPowerUpdata"}));
}

TEST_F(DataEnergyTest, TheTickGrantsDuePointsWithTheReasonNature) {
    // Points fell due at -1000 and -400, so two arrive. The next is a full period from now, +600,
    // not the +200 that the old rhythm would give.
    Seed(10, kDataNow - 1000);
    Data& player = data();
    player.OnCountDown();
    EXPECT_EQ(player.Power(), 12);
    EXPECT_EQ(PowerTime(), kDataNow + 600);
    EXPECT_EQ(player.ChangeTypePower, ChangeType::Nature);
    EXPECT_EQ(Journal(),
              (Strings{"Power_Get Count=2 Type=Nature Curr=10 isNew=True Level_ID=1", "user Power=12",
                       "post ItemUpdataPowerUpdata", "post ItemUpdataPowerTimeUpdata"}));
    EXPECT_EQ(view.calls, Strings{"CheckGuide"});
}

TEST_F(DataEnergyTest, EachPointArrivesOnTheFirstTickStrictlyAfterItIsDue) {
    Data& player = data();
    player.SetPower(29);
    const int64_t due = kDataNow + 600;
    // At the due second itself nothing is granted yet; the loop covers that boundary and the
    // second before it.
    for (int64_t now : {due - 1, due}) {
        SetNow(now);
        player.OnCountDown();
        EXPECT_EQ(player.Power(), 29) << now - kDataNow;
    }
    SetNow(due + 1);
    player.OnCountDown();
    EXPECT_EQ(player.Power(), 30);
    EXPECT_EQ(PowerTime(), 0);
    EXPECT_TRUE(player.isFullPower());
}

TEST_F(DataEnergyTest, TicksWithoutADuePointOnlyBroadcastAndCheckTheTutorial) {
    Data& player = data();
    player.OnCountDown();
    player.OnCountDown();
    EXPECT_EQ(Journal(), (Strings{"post ItemUpdataPowerTimeUpdata", "post ItemUpdataPowerTimeUpdata"}));
    EXPECT_EQ(view.calls, (Strings{"CheckGuide", "CheckGuide"}));
}

TEST_F(DataEnergyTest, AFirstRunWithoutServerTimeFillsUpOnceTheServerAnswers) {
    SetNow(5);  // the seconds-since-start clock of a run that never heard the server
    Data& player = data();
    player.SetPower(10);
    EXPECT_EQ(PowerTime(), 605);
    // The due time 605 was set on the small clock, so the jump to server time makes far more than
    // 20 points due; the gain stops at the maximum.
    SetNow(kDataNow);
    player.OnCountDown();
    EXPECT_EQ(player.Power(), 30);
    EXPECT_EQ(PowerTime(), 0);
}

TEST_F(DataEnergyTest, TheClocksTickReachesThePlayerData) {
    Seed(10, kDataNow - 1);
    // The player data has to exist before the clock ticks, since the test reaches it only through
    // NetworkTime.
    data();
    engine::GameObject::Create("NetworkTime")->AddComponent<NetworkTime>()->OnCountDown();
    EXPECT_EQ(data().Power(), 11);
}

TEST_F(DataEnergyTest, AZeroPeriodIsReportedWhenThePlayerDataWakesAndTicksStillWork) {
    UseEnergySettings(30, 0);
    Seed(10, kDataNow - 1);
    // The capture starts before the first data() call because the bad period is logged while the
    // player data wakes.
    LogCapture log;
    Data& player = data();
    EXPECT_TRUE(log.Contains("m_PowerRecover"));
    EXPECT_EQ(player.PowerRules().Period(), 600);
    player.OnCountDown();
    EXPECT_EQ(player.Power(), 11);
}

TEST_F(DataEnergyTest, EnergyTexts) {
    Data& player = data();
    EXPECT_EQ(player.PowerDes(), "30/30");
    EXPECT_EQ(player.PowerTimeDes(), "");
    EXPECT_FLOAT_EQ(player.PoweProgressValue(), 1.0f);
    player.SetPower(12);
    EXPECT_EQ(player.PowerDes(), "12/30");
    EXPECT_FLOAT_EQ(player.PoweProgressValue(), 0.4f);
    EXPECT_EQ(player.PowerTimeDes(), "10:00");
    // 600 - 535 leaves 65 seconds, hence 01:05; past the due time the text stays at 00:00 until a
    // tick grants the point.
    SetNow(kDataNow + 535);
    EXPECT_EQ(player.PowerTimeDes(), "01:05");
    SetNow(kDataNow + 700);
    EXPECT_EQ(player.PowerTimeDes(), "00:00");
    // The clock stands at +700 here, so exactly 3600 seconds remain and the hours field appears.
    Seed(12, kDataNow + 3600 + 700);
    EXPECT_EQ(player.PowerTimeDes(), "01:00:00");
    player.SetPower(45);
    EXPECT_EQ(player.PowerDes(), "45/30");
    EXPECT_FLOAT_EQ(player.PoweProgressValue(), 1.0f);
}

TEST_F(DataEnergyTest, EnergyForDiamondsTestsTheBalanceAndChangesBothTogether) {
    Data& player = data();
    player.SetDiamond(99);
    player.SetPower(20);
    ClearJournal();
    EXPECT_FALSE(player.BuyPowerWithDiamond(100, 30));
    EXPECT_EQ(player.Diamond(), 99);
    EXPECT_EQ(player.Power(), 20);
    EXPECT_TRUE(Journal().empty());

    // 150 covers the price of 100. Energy may pass the maximum this way, 20 + 30 = 50, which also
    // ends the countdown.
    player.SetDiamond(150);
    ClearJournal();
    EXPECT_TRUE(player.BuyPowerWithDiamond(100, 30));
    EXPECT_EQ(player.Diamond(), 50);
    EXPECT_EQ(player.Power(), 50);
    EXPECT_EQ(PowerTime(), 0);
    EXPECT_EQ(JournalOf("Diamond_Use"),
              Strings{"Diamond_Use DiamondNum=-100 Type=PowerByg isNew=True Level_ID=1"});
    EXPECT_EQ(JournalOf("Power_Get"),
              Strings{"Power_Get Count=30 Type=PowerByg Curr=20 isNew=True Level_ID=1"});
}

}  // namespace
}  // namespace zumzum::test
