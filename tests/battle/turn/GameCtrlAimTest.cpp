// The controller's aiming handlers: a release launches only outside the cancel area and only while
// shooting is allowed; the first ball back fixes the next launch point within the board.
#include "battle/turn/TurnFixture.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

class GameCtrlAimTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        auto* root = static_cast<engine::RectTransform*>(ctrl->transform());
        root->SetSizeDelta({1080, 1920});
        ctrl->bg_canelShoot = UiDriver::AddRect(ctrl, "cancel", {1080, 300}, {0, -800});
        ctrl->ballUI = UiDriver::AddRect(ctrl, "launcher", {80, 80})->transform();
        ctrl->InitEvent();
        ctrl->SetCanShoot(true);
    }
    /// A release at a screen point (pixels from the lower-left corner of the 1080 x 1920 screen).
    static void ReleaseAt(engine::Vector2 screen) {
        engine::PointerEventData pointer;
        pointer.position = screen;
        GEM::instance()->OnEvent(GameEventEnum::launchBallUp, pointer);
    }
    bool Launched() const { return ctrl->speedTimeIE.id() != 0; }
};

TEST_F(GameCtrlAimTest, AReleaseOverTheCancelAreaLaunchesNothingAndKeepsShootingAllowed) {
    ReleaseAt({540, 160});
    EXPECT_TRUE(ctrl->isCanShoot);
    EXPECT_FALSE(Launched());
}

TEST_F(GameCtrlAimTest, AReleaseOverTheFieldLaunchesAndStopsShooting) {
    BusRecorder<std::string> anims(GameEventEnum::ChangePlayerAnim);
    ReleaseAt({540, 1500});
    EXPECT_FALSE(ctrl->isCanShoot);
    EXPECT_TRUE(Launched());
    ASSERT_FALSE(anims.posts.empty());
    EXPECT_EQ(std::get<0>(anims.posts.back()), "attackready");
}

TEST_F(GameCtrlAimTest, AReleaseWhileShootingIsNotAllowedDoesNothing) {
    ctrl->SetCanShoot(false);
    ReleaseAt({540, 1500});
    EXPECT_FALSE(Launched());
}

TEST_F(GameCtrlAimTest, TheNextLaunchPointStaysABallsRadiusInsideTheBoard) {
    const float half = ctrl->chessboard_size.x / 2;
    const float r = GameData::ballRadius;
    for (const auto& [returnedAt, expected] :
         std::vector<std::pair<float, float>>{{-half + 5, -half + r}, {half - 5, half - r}, {100, 100}}) {
        GEM::instance()->OnEvent(GameEventEnum::FristBallBack, engine::Vector3{returnedAt, 0, 0});
        EXPECT_FLOAT_EQ(ctrl->m_nextStartShootPointX, expected) << returnedAt;
        EXPECT_FLOAT_EQ(ctrl->ballUI->localPosition().x, expected) << "the launcher moves at once";
    }
    EXPECT_EQ(ctrl->ballStartPoint->localPosition().x, 0) << "the launch point waits for the turn's end";
}

}  // namespace
}  // namespace zumzum::test
