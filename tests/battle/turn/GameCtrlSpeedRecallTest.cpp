// The speed-up after a launch and the recall timer of the ball phase, in scaled time.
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
    ctrl->UpdateTriggerBackBall();
    Seconds(14.9f);
    EXPECT_TRUE(RecallRunning());
    Seconds(0.2f);
    EXPECT_FALSE(RecallRunning());
}

TEST_F(SpeedRecallTest, AComboAtTickFourteenStartsTheCountAgain) {
    ctrl->UpdateTriggerBackBall();
    Seconds(14.2f);
    GEM::instance()->OnEvent(GameEventEnum::ComboUpdate, 1);
    Seconds(14.7f);
    EXPECT_TRUE(RecallRunning());
    Seconds(0.4f);
    EXPECT_FALSE(RecallRunning());
}

TEST_F(SpeedRecallTest, UnderTheSpeedUpATickLastsHalfASecond) {
    ctrl->StartSpeed();
    ctrl->UpdateTriggerBackBall();
    Seconds(7.4f);
    EXPECT_TRUE(RecallRunning());
    Seconds(0.2f);
    EXPECT_FALSE(RecallRunning());
}

TEST_F(SpeedRecallTest, TheEndOfTheBallPhaseStopsTheRecallTimer) {
    ctrl->UpdateTriggerBackBall();
    EndBallPhase();
    EXPECT_FALSE(RecallRunning());
}

}  // namespace
}  // namespace zumzum::test
