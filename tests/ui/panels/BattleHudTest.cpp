// The controller's side of the head-up display: made with the battle pools, the ball count shown, hidden
// while the balls fly and kept above the launcher, the pause button, and the display closed when the battle
// is left.
#include <gtest/gtest.h>

#include "battle/balls/BallSystem.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "tests/ui/panels/BattleHudFixture.h"
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelPause.h"

namespace zumzum::test {
namespace {

// Drives the controller through a turn and reads back the display that the shared battle panels
// hold. The controller's calls for shooting, moving the launcher and leaving the battle are the
// inputs; the ball count's text, colour and position, the pause button and the time scale are the
// results. Step advances the frames that fades and closing need, at 0.05 s a frame, so four of
// them cover the 0.2 s fade. Checks with no Step before them pin down effects that must happen
// inside the call itself.
TEST_F(BattleHudTest, TheDisplayIsMadeWithThePoolsAndClosesWhenTheBattleIsLeft) {
    ASSERT_NE(BattlePanels::Shared().Hud(), nullptr);
    EXPECT_EQ(hud().transform()->parent(), LayerControl::Overlay.Get());
    EXPECT_EQ(ctrl->btn_pause, hud().btn_pause.Get());
    // Taken before leaving, because this reference turns null once the panel is destroyed, which
    // is how the check below sees the close.
    engine::Ref<PanelGame> shown = BattlePanels::Shared().Hud();
    ctrl->OnExitGameScene();
    Step(6);
    EXPECT_EQ(shown, nullptr) << "closed with the scene";
}

TEST_F(BattleHudTest, TheBallCountShowsEveryBallWhileAimingAndTheHeldOnesOnceShooting) {
    engine::Text& count = *hud().curBallCount;
    EXPECT_EQ(count.text(), "x" + std::to_string(BallSystem::Instance()->TotalBallCount()));
    Step(4);
    EXPECT_NEAR(count.color().a, 1, 1e-4f) << "faded in with the turn";

    // The turn starts with one ball, so adding two makes 1 + 2 = 3. The text is read with no frame
    // in between, so the update has to come with the call.
    BallSystem::Instance()->AddBall(BallSystem::kNormalBall, 2);
    EXPECT_EQ(count.text(), "x3") << "a ball given updates it";

    ctrl->SetCanShoot(false);
    EXPECT_EQ(count.color().a, 0) << "hidden at once when shooting stops";
    ctrl->SetCanShoot(true);
    // Two frames are 0.1 s, half of the 0.2 s fade, hence an alpha of 0.5. The next two frames
    // finish it.
    Step(2);
    EXPECT_NEAR(count.color().a, 0.5f, 1e-4f) << "faded in over 0.2 s";
    Step(2);

    ctrl->SetCanShoot(false);
    ctrl->LanuchBall({0, 1});
    // Starts at the full count of three, so the label is compared only on frames where the held
    // count has dropped. Several balls may leave in one frame: the label must match the current
    // count, not pass through each number.
    int shown = 3;
    while (BallSystem::Instance()->HoldBallCount() > 0) {
        Step();
        if (BallSystem::Instance()->HoldBallCount() < shown) {
            shown = BallSystem::Instance()->HoldBallCount();
            EXPECT_EQ(count.text(), "x" + std::to_string(shown)) << "the held balls, counting down";
        }
    }
    EXPECT_EQ(count.text(), "x0");
}

TEST_F(BattleHudTest, TheBallCountFollowsTheLauncher) {
    // The centre and one place on either side, so a count that stayed put or followed in one
    // direction only would fail.
    for (float x : {0.0f, 250.0f, -300.0f}) {
        ctrl->SetBallUIPosition(x);
        const engine::Vector3 launcher = ctrl->ballUI->localPosition();
        const engine::Vector3 at = hud().curBallCount->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, x);
        EXPECT_FLOAT_EQ(at.y, launcher.y + 41) << "41 units above the launcher, on the battle's root";
    }
}

TEST_F(BattleHudTest, ThePauseButtonOpensThePauseOnlyWhileTheGameRuns) {
    ASSERT_NE(ctrl->btn_pause, nullptr);
    engine::Time::SetTimeScale(0);  // a skill pick is open
    UiDriver::Tap(*ctrl->btn_pause);
    EXPECT_EQ(UiDriver::Find<PanelPause>("Canvas/Overlay/PanelPause"), nullptr);

    // A speed other than 1 shows that the panel keeps the speed it found: the game is stopped at 0
    // while curTimeScale still holds 2.
    engine::Time::SetTimeScale(2);
    UiDriver::Tap(*ctrl->btn_pause);
    auto* pause = UiDriver::Find<PanelPause>("Canvas/Overlay/PanelPause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(pause->curTimeScale, 2);
}

TEST_F(BattleHudTest, ThePauseButtonIsUnhookedWhenTheBattleIsLeft) {
    engine::Button& button = *ctrl->btn_pause;
    // No frame runs before the check, so the listener must be removed by the exit call and not
    // later, when the display has finished closing.
    ctrl->OnExitGameScene();
    EXPECT_TRUE(button.onClick.empty());
}

}  // namespace
}  // namespace zumzum::test
