#pragma once
// A fresh engine with one target object; frames of a quarter second keep every sampled time exact in float.
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace zumzum::test {

class TweenFixture : public EngineTest {
  protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        target = engine::GameObject::Create("Target")->transform();
    }
    /// Destroys an object and runs a frame's end, which frees it, without moving time on.
    static void FreeNow(engine::GameObject* go) {
        engine::Object::Destroy(go);
        Frames(1, 0);
    }

    engine::Transform* target = nullptr;
};

}  // namespace zumzum::test
