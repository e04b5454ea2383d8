// The speed-up after a launch and the recall of the ball phase: balls in flight are called back after 15
// ticks of scaled time without a combo.
#include "battle/turn/TurnFixture.h"

namespace zumzum::test {
namespace {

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

}  // namespace
}  // namespace zumzum::test
