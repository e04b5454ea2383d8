#pragma once
// Scales an object uniformly: local scale (value, value, value).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniScale : public AniValue<AniScale, engine::Transform> {
  public:
    static void Create(engine::GameObject* go, float start, float end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go != nullptr ? go->transform() : nullptr, start, end, dur, delay, std::move(callBack), curve,
              isLoop);
    }
    void Apply(engine::Transform& on, float value) { on.SetLocalScale({value, value, value}); }
};
}  // namespace zumzum
