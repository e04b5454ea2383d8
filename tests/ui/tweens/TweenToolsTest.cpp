// The called scale pulses: the press pulse's three steps on the right transform, and a breathing button that
// keeps going while the game is paused.
#include "ui/tweens/TweenTools.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

class TweenToolsTest : public EngineTest {
  protected:
    static constexpr float kStep = 0.05f;

    static float ScaleOf(const engine::Transform& t) { return t.localScale().x; }
};

TEST_F(TweenToolsTest, APressPulseGrowsShrinksAndSettlesOnTheFirstImageBelowTheObject) {
    engine::GameObject* piece = engine::GameObject::CreateWith<engine::RectTransform>("piece");
    engine::GameObject* body =
        engine::GameObject::CreateWith<engine::RectTransform>("body", piece->transform());
    body->AddComponent<engine::Image>();
    // The piece has no Image of its own, so the pulse has to search below it and land on body.
    TweenTools::PlayChessCollisionAnim(piece->transform());
    const float expected[] = {1.05f, 0.9f, 1.0f};
    // Each step takes one 0.05 s frame, and the first is already complete after the first frame.
    for (float scale : expected) {
        Frames(1, kStep);
        EXPECT_NEAR(ScaleOf(*body->transform()), scale, 1e-4f);
        EXPECT_FLOAT_EQ(ScaleOf(*piece->transform()), 1) << "the object itself keeps its scale";
    }
    // Both calls must accept null and return; the test checks nothing beyond that.
    TweenTools::PlayChessCollisionAnim(nullptr);
    TweenTools::PlayButtonClickAnim(nullptr);
}

TEST_F(TweenToolsTest, APressPulseOnAnObjectWithoutAnImageDoesNothing) {
    engine::GameObject* bare = engine::GameObject::Create("bare");
    TweenTools::PlayChessCollisionAnim(bare->transform());
    Frames(1, kStep);
    EXPECT_FLOAT_EQ(ScaleOf(*bare->transform()), 1);
}

TEST_F(TweenToolsTest, ABreathingButtonRunsInRealTimeWithoutEnd) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("button");
    auto* button = go->AddComponent<engine::Button>();
    // Game time stands still from here on, so movement in the frames below can come only from real
    // time.
    engine::Time::SetTimeScale(0);
    TweenTools::TweenButtonScaleAnim(button, 0.9f, 1.1f, 0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(*go->transform()), 0.9f) << "starts at the smaller scale at once";
    // One leg from 0.9 to 1.1 takes 0.5 s, which is two frames of 0.25 s: 1.0 half-way, then 1.1,
    // then back down the same way and up again.
    const float expected[] = {1.0f, 1.1f, 1.0f, 0.9f, 1.0f, 1.1f};
    for (float scale : expected) {
        Frames(1, 0.25f);
        EXPECT_NEAR(ScaleOf(*go->transform()), scale, 1e-4f);
    }
    // The time scale is shared engine state, so the pause is lifted before the test ends.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace zumzum::test
