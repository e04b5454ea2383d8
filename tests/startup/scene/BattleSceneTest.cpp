// The battle's scene as the window and the autoplay build it from the shipped templates: the layer roots of
// the UI canvas in their drawing order, the camera over the battle root, the avatar, and the touch pad's
// canvas lifted out of the scaled root and gone with the controller.
#include "startup/BattleScene.h"

#include <gtest/gtest.h>

#include "battle/GameCtrl.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Canvas.h"
#include "foundation/timers/DelayFunction.h"
#include "startup/scene/SceneFixture.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

class BattleSceneTest : public SceneFixture {};

TEST_F(BattleSceneTest, BuildsTheLayerRootsInTheirDrawingOrderWithDimmingPopUpsOverTheDisplayAndToastsOnTop) {
    ASSERT_NE(BattleScene::Build(), nullptr);
    const engine::Ref<engine::Transform>* roots[] = {
        &LayerControl::Zero,
        &LayerControl::LayerGameUI,
        &LayerControl::LayerWindowUIBottom,
        &LayerControl::LayerGameUITop,
        &LayerControl::LayerWindowLeftBottom,
        &LayerControl::Overlay,
        &LayerControl::LayerWindowUI,
        &LayerControl::Loading,
        &LayerControl::Tips,
    };
    engine::Transform* canvas = LayerControl::Overlay->parent();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    for (int i = 0; i < static_cast<int>(std::size(roots)); ++i) {
        ASSERT_NE(*roots[i], nullptr) << i;
        EXPECT_EQ((*roots[i])->parent(), canvas) << i;
        EXPECT_EQ((*roots[i])->GetSiblingIndex(), i) << "later roots draw over earlier ones";
    }
    EXPECT_EQ(canvas->childCount(), 9);
}

TEST_F(BattleSceneTest, TheCameraShowsTheBattleRootsWidthAcrossTheScreen) {
    GameCtrl* ctrl = BattleScene::Build();
    ASSERT_NE(ctrl, nullptr);
    engine::GameObject* root = engine::GameObject::FindWithTag(GameCtrl::kCanvasTag);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ctrl->transform()->parent(), root->transform());
    EXPECT_FLOAT_EQ(root->transform()->lossyScale().x, BattleScene::kRootScale);
    EXPECT_NE(root->GetComponent<engine::WorldCanvas>(), nullptr) << "the battle is drawn through the camera";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float halfWidth = BattleScene::kDesignWidth / 2 * BattleScene::kRootScale;
    EXPECT_NEAR(camera->WorldToScreenPoint({-halfWidth, 0, 0}).x, 0, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({halfWidth, 0, 0}).x, 540, 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 0, 0}).z, 0) << "the battle lies in front of the camera";
}

TEST_F(BattleSceneTest, PutsTheAvatarUnderItsParentAndBuildsNothingTwice) {
    GameCtrl* ctrl = BattleScene::Build();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_NE(PlayerCtrl::Current(), nullptr);
    EXPECT_EQ(PlayerCtrl::Current()->transform()->parent(),
              ctrl->transform()->Find(BattleScene::kAvatarParent));
    EXPECT_EQ(BattleScene::Build(), ctrl);
    EXPECT_EQ(engine::FindObjectsOfType<engine::Camera>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LayerControl>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerCtrl>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<DelayFunction>().size(), 1u);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(GameCtrl::kCanvasTag).size(), 1u);
}

TEST_F(BattleSceneTest, TheTouchPadsCanvasLeavesTheScaledRootAndGoesWithTheController) {
    GameCtrl* ctrl = BattleScene::Build();
    ASSERT_NE(ctrl, nullptr);
    ctrl->InitGameScene();
    engine::GameObject* touch = engine::GameObject::Find("touchCanvas");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->transform()->parent(), nullptr);
    EXPECT_EQ(ctrl->transform()->Find("touchCanvas"), nullptr);
    Frames(1);
    auto* canvas = touch->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->isRootCanvas());
    EXPECT_FLOAT_EQ(touch->transform()->lossyScale().x, 0.5f) << "design units fitted to a 540-pixel screen";
    ctrl->InitGameScene();
    EXPECT_EQ(engine::GameObject::Find("touchCanvas"), touch) << "a second build of the scene keeps it";

    ctrl->OnExitGameScene();
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("touchCanvas"), nullptr);
}

}  // namespace
}  // namespace zumzum::test
