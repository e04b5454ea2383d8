// The avatar on a real stage: it stays over the board when the launch point is at a side wall, and its
// health bar goes when it falls at 0 and comes back with a revive.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/BattleHudFixture.h"

namespace zumzum::test {
namespace {

using AvatarOnBoardTest = BattleHudTest;

float ScreenLeft(const engine::RectTransform& rect) {
    return rect.GetWorldCorners()[0].x;
}
float ScreenRight(const engine::RectTransform& rect) {
    return rect.GetWorldCorners()[2].x;
}

TEST_F(AvatarOnBoardTest, AtEitherWallTheAvatarAndItsBarStayOverTheBoard) {
    PlayerCtrl* avatar = PlayerCtrl::Current();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(ctrl->chess_content, nullptr);
    const engine::RectTransform& board = *ctrl->chess_content;
    const auto& bar = *avatar->playerHpLabel->transform()->parent()->GetComponent<engine::RectTransform>();
    const float edge = ctrl->chessboard_size.x / 2 - GameData::ballRadius;
    for (float x : {edge, -edge}) {
        ctrl->SetBallUIPosition(x);
        Step(80);  // the run has ended
        const auto& body = *avatar->GetComponent<engine::RectTransform>();
        for (const engine::RectTransform* part : {&body, &bar}) {
            EXPECT_GE(ScreenLeft(*part), ScreenLeft(board) - 0.5f) << x;
            EXPECT_LE(ScreenRight(*part), ScreenRight(board) + 0.5f) << x;
        }
    }
}

TEST_F(AvatarOnBoardTest, TheHealthBarGoesAtZeroAndComesBackWithARevive) {
    PlayerCtrl* avatar = PlayerCtrl::Current();
    ASSERT_NE(avatar, nullptr);
    const engine::GameObject* bar = avatar->playerHpLabel->transform()->parent()->gameObject();
    EXPECT_TRUE(bar->activeSelf());
    avatar->SetHP(0);
    EXPECT_FALSE(bar->activeSelf()) << "no 0 left behind the fallen avatar";
    avatar->PlayerResurgence(true);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(avatar->playerHpLabel->text(), std::to_string(avatar->Player().hp));
}

}  // namespace
}  // namespace zumzum::test
