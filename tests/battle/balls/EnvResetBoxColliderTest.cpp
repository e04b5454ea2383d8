// The wall frame fits its walls' box colliders to their rectangles and notes the top wall's start.
#include <gtest/gtest.h>

#include "battle/balls/EnvResetBoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

class EnvResetBoxColliderTest : public EngineTest {
  protected:
    engine::BoxCollider2D* WallUnder(engine::Transform* frame, engine::Vector2 size, engine::Vector2 pivot) {
        engine::GameObject* wall = engine::GameObject::CreateWith<engine::RectTransform>("Wall", frame);
        auto* rect = static_cast<engine::RectTransform*>(wall->transform());
        rect->SetSizeDelta(size);
        rect->SetPivot(pivot);
        return wall->AddComponent<engine::BoxCollider2D>();
    }
};

TEST_F(EnvResetBoxColliderTest, EachWallsBoxTakesItsRectanglesSizeAndCentre) {
    engine::GameObject* frame = engine::GameObject::CreateWith<engine::RectTransform>("Frame");
    auto* env = frame->AddComponent<EnvResetBoxCollider>();
    engine::BoxCollider2D* centred = WallUnder(frame->transform(), {100, 20}, {0.5f, 0.5f});
    engine::BoxCollider2D* cornered = WallUnder(frame->transform(), {30, 400}, {0, 0});
    cornered->gameObject()->SetActive(false);
    env->ResetCollider();
    EXPECT_FLOAT_EQ(centred->size().x, 100);
    EXPECT_FLOAT_EQ(centred->size().y, 20);
    EXPECT_FLOAT_EQ(centred->offset().x, 0);
    EXPECT_FLOAT_EQ(cornered->size().y, 400);
    EXPECT_FLOAT_EQ(cornered->offset().x, 15);
    EXPECT_FLOAT_EQ(cornered->offset().y, 200);
}

TEST_F(EnvResetBoxColliderTest, TheTopWallsLocalPositionIsNotedAtTheFirstFrame) {
    engine::GameObject* frame = engine::GameObject::CreateWith<engine::RectTransform>("Frame");
    engine::GameObject* top = engine::GameObject::Create("top", frame->transform());
    top->transform()->SetLocalPosition({3, 900, 0});
    auto* env = frame->AddComponent<EnvResetBoxCollider>();
    env->top = top->transform();
    Frames(2);
    EXPECT_FLOAT_EQ(env->startPos.x, 3);
    EXPECT_FLOAT_EQ(env->startPos.y, 900);
}

}  // namespace
}  // namespace zumzum::test
