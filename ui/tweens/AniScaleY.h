#pragma once
// Drives the y of an object's local scale; x and z stay as they were at the start.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniScaleY : public AniValue<AniScaleY, engine::Transform> {
  public:
    float original0 = 1;
    float original1 = 1;

    static void Create(engine::GameObject* go, float start, float end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go != nullptr ? go->transform() : nullptr, start, end, dur, delay, std::move(callBack), curve,
              isLoop);
    }
    void Apply(engine::Transform& on, float value) { on.SetLocalScale({original0, value, original1}); }
    void Capture(const engine::Transform& on) {
        original0 = on.localScale().x;
        original1 = on.localScale().z;
    }
};
}  // namespace zumzum
