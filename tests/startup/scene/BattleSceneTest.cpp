// The battle's scene as the window and the autoplay build it from the shipped templates: the layer roots of
// the UI canvas in their drawing order, the camera over the play width and a strip of each side wall, the
// avatar, and the touch pad's canvas lifted out of the scaled root and gone with the controller.
#include "startup/BattleScene.h"

#include <gtest/gtest.h>

#include "battle/GameCtrl.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/timers/DelayFunction.h"
#include "startup/scene/SceneFixture.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

// Each test starts in a fresh engine world with a 540x960 screen; the 540 and 0.5 expected below
// rest on that size.
class BattleSceneTest : public SceneFixture {};

TEST_F(BattleSceneTest, BuildsTheLayerRootsInTheirDrawingOrderWithDimmingPopUpsOverTheDisplayAndToastsOnTop) {
    ASSERT_NE(BattleScene::Build(), nullptr);
    // A root's place in this array is the sibling index it must have, so a new layer goes in at
    // its drawing position and the child count below grows with it. The array holds addresses, and
    // the references are read in the loop.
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
    // One root supplies the canvas; the loop then requires every other root to have the same
    // parent.
    engine::Transform* canvas = LayerControl::Overlay->parent();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    for (int i = 0; i < static_cast<int>(std::size(roots)); ++i) {
        ASSERT_NE(*roots[i], nullptr) << i;
        EXPECT_EQ((*roots[i])->parent(), canvas) << i;
        EXPECT_EQ((*roots[i])->GetSiblingIndex(), i) << "later roots draw over earlier ones";
    }
    // With nine roots at indexes 0 to 8, this count leaves no room for a child of the canvas that
    // the list does not name.
    EXPECT_EQ(canvas->childCount(), 9);
}

TEST_F(BattleSceneTest, TheCameraShowsThePlayWidthBetweenTheWallsAndAStripOfEachWall) {
    GameCtrl* ctrl = BattleScene::Build();
    ASSERT_NE(ctrl, nullptr);
    engine::GameObject* root = engine::GameObject::FindWithTag(GameCtrl::kCanvasTag);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ctrl->transform()->parent(), root->transform());
    EXPECT_FLOAT_EQ(root->transform()->lossyScale().x, BattleScene::kRootScale);
    EXPECT_NE(root->GetComponent<engine::WorldCanvas>(), nullptr) << "the battle is drawn through the camera";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The z of a screen point is its depth from the camera, so a positive value puts the origin in
    // front of it.
    EXPECT_GT(camera->WorldToScreenPoint({0, 0, 0}).z, 0) << "the battle lies in front of the camera";

    struct Wall {
        const char* name;
        float towardPlay;  // +1: the face toward the play field is the rect's right edge
    };
    // The sign lets one body serve both walls: it is added towards the play field and subtracted
    // towards the screen's edge.
    for (const Wall wall : {Wall{"wallLeft", 1}, Wall{"wallRight", -1}}) {
        SCOPED_TRACE(wall.name);
        auto* rect = dynamic_cast<engine::RectTransform*>(ctrl->transform()->Find(wall.name));
        ASSERT_NE(rect, nullptr);
        const float centre = rect->position().x;
        // The position is in world units but sizeDelta is in the scaled root's own units, so the
        // half width is scaled before the two are combined.
        const float halfWidth = rect->sizeDelta().x / 2 * BattleScene::kRootScale;
        const float inner = camera->WorldToScreenPoint({centre + wall.towardPlay * halfWidth, 0, 0}).x;
        const float outer = camera->WorldToScreenPoint({centre - wall.towardPlay * halfWidth, 0, 0}).x;
        // The left wall shows from pixel 0 to its inner face, the right wall from its inner face
        // to pixel 540. An inner face at 530 on the right gives a strip of 10, inside the 4 to 16
        // allowed.
        const float wallShown = wall.towardPlay > 0 ? inner : 540 - inner;
        EXPECT_GE(wallShown, 4) << "the inner face lies inside the screen with a visible strip of wall";
        EXPECT_LE(wallShown, 16) << "the play field keeps nearly the whole width";
        EXPECT_TRUE(outer < 0 || outer > 540) << "the wall reaches past the screen's edge";
    }
}

TEST_F(BattleSceneTest, PutsTheAvatarUnderItsParentAndBuildsNothingTwice) {
    GameCtrl* ctrl = BattleScene::Build();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_NE(PlayerCtrl::Current(), nullptr);
    EXPECT_EQ(PlayerCtrl::Current()->transform()->parent(),
              ctrl->transform()->Find(BattleScene::kAvatarParent));
    // The second call must hand back the existing controller. The counts below catch a build that
    // returns it and still adds another camera, layer control, avatar, timer object or tagged
    // canvas.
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
    // The touch canvas is looked up only after the scene is initialised, as BattleScene::Build
    // alone is not what this test relies on for it.
    ctrl->InitGameScene();
    engine::GameObject* touch = engine::GameObject::Find("touchCanvas");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->transform()->parent(), nullptr);
    EXPECT_EQ(ctrl->transform()->Find("touchCanvas"), nullptr);
    // A frame runs before the canvas is asked for its root state and scale.
    Frames(1);
    auto* canvas = touch->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->isRootCanvas());
    // At 0.5 a design unit covers half a pixel, so 1080 units span the 540-pixel width.
    EXPECT_FLOAT_EQ(touch->transform()->lossyScale().x, 0.5f) << "design units fitted to a 540-pixel screen";
    ctrl->InitGameScene();
    // Comparing pointers shows that the same object survived, not that an equal one replaced it.
    EXPECT_EQ(engine::GameObject::Find("touchCanvas"), touch) << "a second build of the scene keeps it";

    // The frame after the exit leaves room for a removal that takes effect during the tick. From
    // here on the touch pointer must not be followed; only the search by name is valid.
    ctrl->OnExitGameScene();
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("touchCanvas"), nullptr);
}

}  // namespace
}  // namespace zumzum::test
