/*
 * Checks that DelayDestory destroys the object it sits on after a wait in scaled time, by stepping
 * frames of chosen lengths and testing an engine Ref, which compares equal to null once its object
 * is gone.
 */
#include "foundation/timers/DelayDestory.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Ref;

class DelayDestoryTest : public EngineTest {
  protected:
    static Ref<GameObject> Spawn(float delay) {
        GameObject* go = GameObject::Create("effect");
        go->AddComponent<DelayDestory>()->delay = delay;
        return go;
    }
};

TEST_F(DelayDestoryTest, DestroysItsObjectTheDelayAfterItsFirstFrame) {
    Ref<GameObject> effect = Spawn(1);
    Frames(4, 0.25f);  // first frame at 0.25 s: due at 1.25 s
    EXPECT_NE(effect, nullptr);
    Frames(1, 0.25f);
    EXPECT_EQ(effect, nullptr);
}

TEST_F(DelayDestoryTest, ZeroDelayDestroysAtTheEndOfTheFirstFrame) {
    Ref<GameObject> effect = Spawn(0);
    Frames(1);
    EXPECT_EQ(effect, nullptr);
}

TEST_F(DelayDestoryTest, CountsScaledTimeAndIgnoresActivity) {
    Ref<GameObject> effect = Spawn(0.5f);
    Frames(1, 0.25f);
    effect->SetActive(false);
    engine::Time::SetTimeScale(0);
    Frames(10, 0.25f);
    EXPECT_NE(effect, nullptr);
    engine::Time::SetTimeScale(1);
    // The wait of 0.5 s began at 0.25 s, and the ten frames at time scale 0 added nothing to it,
    // so these two frames bring scaled time to 0.75 s, when it ends.
    Frames(2, 0.25f);
    EXPECT_EQ(effect, nullptr);
}

TEST_F(DelayDestoryTest, DefaultDelayIsOneSecond) {
    EXPECT_EQ(DelayDestory{}.delay, 1);
}

}  // namespace
}  // namespace zumzum::test
