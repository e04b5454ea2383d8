#pragma once
// Turns an object's world euler angles from what they are to the given ones, each angle linearly.
#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniRat : public AniVector<AniRat> {
  public:
    static void Create(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go->transform(), go->transform()->eulerAngles(), {x, y, z}, dur, delay, std::move(callBack),
              curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) {
        transform.SetEulerAngles(value);
    }
};
}  // namespace zumzum
