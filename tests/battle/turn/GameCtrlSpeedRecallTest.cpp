// The speed-up after a launch and the recall of the ball phase: balls in flight are called back after 15
// ticks of scaled time without a combo.
#include <algorithm>
#include <string>
#include <tuple>

#include "battle/turn/TurnFixture.h"

namespace zumzum::test {
namespace {

// Drives two timers that start around a launch: the one that doubles the time scale and the one
// that calls flying balls back. The tests step the clock to just before and just after a due
// moment and check both sides, so a timer that fires early fails as surely as one that never
// fires. A timer counts as running while its coroutine id is not 0, and as the recall counts
// scaled time, most tests first switch the speed-up off.
class SpeedRecallTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    }
    bool RecallRunning() const { return ctrl->_returnBackBall.id() != 0; }
    /// A ball shot and still in flight, with the launch's speed-up called off so the ticks keep their length.
    void BallInFlight() {
        ctrl->LanuchBall({0, 1});
        Seconds(0.2f);
        ctrl->ResetSpeed();
        ASSERT_TRUE(Flying());
    }
    static bool Flying() { return !BallSystem::Instance()->GetBallsPos().empty(); }
};

TEST_F(SpeedRecallTest, TheGameDoublesItsSpeedBallMoveSpeedSecondsAfterTheLaunch) {
    ctrl->LanuchBall({0, 1});
    // Looks 0.2 s before the speed-up is due, then 0.4 s later, which is 0.2 s after it.
    Seconds(kBallMoveSpeed - 0.2f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Seconds(0.4f);
    EXPECT_EQ(engine::Time::timeScale(), 2);
    // The turn's end puts it back.
    EndBallPhase();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SpeedRecallTest, ATurnShorterThanBallMoveSpeedNeverSpeedsUp) {
    ctrl->LanuchBall({0, 1});
    Seconds(kBallMoveSpeed - 1);
    EndBallPhase();
    // Waits well past the moment the speed-up was due, so a timer left running by the ended turn
    // would show.
    Seconds(2 * kBallMoveSpeed);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SpeedRecallTest, BallsAreRecalledAfterFifteenTicksWithoutACombo) {
    BallInFlight();
    ctrl->UpdateTriggerBackBall();
    Seconds(14.9f);
    EXPECT_TRUE(RecallRunning());
    EXPECT_TRUE(Flying());
    Seconds(0.2f);
    EXPECT_FALSE(RecallRunning());
    EXPECT_FALSE(Flying()) << "the balls were called back";
}

TEST_F(SpeedRecallTest, AComboAtTickFourteenStartsTheCountAgain) {
    BallInFlight();
    ctrl->UpdateTriggerBackBall();
    Seconds(14.2f);
    GEM::instance()->OnEvent(GameEventEnum::ComboUpdate, 1);
    // By now 14.2 + 14.7 = 28.9 s have passed, far beyond the first count's end at 15 but only
    // 14.7 s after the combo. The next 0.4 s makes that 15.1 and completes the new count.
    Seconds(14.7f);
    EXPECT_TRUE(RecallRunning());
    EXPECT_TRUE(Flying()) << "no recall at the first count's end";
    Seconds(0.4f);
    EXPECT_FALSE(RecallRunning());
    EXPECT_FALSE(Flying()) << "the balls were called back";
}

TEST_F(SpeedRecallTest, UnderTheSpeedUpATickLastsHalfASecond) {
    BallInFlight();
    ctrl->StartSpeed();
    ctrl->UpdateTriggerBackBall();
    // Fifteen ticks of half a second end at 7.5 s, so the checks fall at 7.4 and 7.6.
    Seconds(7.4f);
    EXPECT_TRUE(RecallRunning());
    EXPECT_TRUE(Flying());
    Seconds(0.2f);
    EXPECT_FALSE(RecallRunning());
    EXPECT_FALSE(Flying()) << "the balls were called back";
}

TEST_F(SpeedRecallTest, TheEndOfTheBallPhaseStopsTheRecallTimer) {
    ctrl->UpdateTriggerBackBall();
    EndBallPhase();
    EXPECT_FALSE(RecallRunning());
}

TEST_F(SpeedRecallTest, ACopyBallComingBackNeitherRestartsTheRecallNorEndsTheAttackAgain) {
    constexpr int kShard = 8;  // the pooled copy a Fission ball makes
    BusRecorder<std::string> poses(GameEventEnum::ChangePlayerAnim);
    ctrl->LanuchBall({0, 1});
    Seconds(0.5f);
    ASSERT_EQ(BallSystem::Instance()->HoldBallCount(), 0) << "the ball has left the hand";
    ASSERT_TRUE(RecallRunning());
    Ball* copy = BallSystem::Instance()->RequestActiveBall(kShard);
    ASSERT_NE(copy, nullptr);
    copy->Shoot({0, 0, 0}, {0, 1});
    Seconds(10);
    copy->Stop(false);  // the copy is back in its pool
    // The copy came back about 4.8 s ago. A count restarted by it could not have reached fifteen
    // ticks, even at double speed, so a finished recall shows that the first count ran on.
    Seconds(4.8f);
    EXPECT_FALSE(RecallRunning()) << "recalled fifteen ticks after the last ball left the hand";
    // The recorder keeps each post as a tuple of its arguments, hence the one-element tuple to
    // compare with. It was created before the launch so that no attack end is missed.
    const auto attackEnds = std::count(poses.posts.begin(), poses.posts.end(),
                                       std::make_tuple(std::string(GameData::playerAtkEndAnim)));
    EXPECT_EQ(attackEnds, 1);
}

TEST_F(SpeedRecallTest, ARestartDuringAFlightReportsNoBallBackToTheOldTurn) {
    constexpr int kShard = 8;
    ctrl->LanuchBall({0, 1});
    Seconds(0.5f);
    ASSERT_EQ(BallSystem::Instance()->HoldBallCount(), 0);
    BallSystem::Instance()->RequestActiveBall(kShard)->Shoot({0, 0, 0}, {0, 1});
    // Created only after both balls are in flight, so whatever it records comes from the restart.
    BusRecorder<Ball*> returns(GameEventEnum::recycleBall);
    GEM::instance()->OnEvent(GameEventEnum::restartStage);
    EXPECT_TRUE(returns.posts.empty()) << "a return would end the old turn and start its monster phase";
    EXPECT_EQ(BallSystem::Instance()->GetBallsPos().size(), 0u) << "nothing flies on";
}

}  // namespace
}  // namespace zumzum::test
