#pragma once
// Turns an object's local euler angles from what they are to the given ones, each angle linearly with
// no shortest-way wrap (350 to 10 turns back through 340).
#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniLocalRat : public AniVector<AniLocalRat> {
  public:
    static void Create(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go->transform(), go->transform()->localEulerAngles(), {x, y, z}, dur, delay,
              std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) {
        transform.SetLocalEulerAngles(value);
    }
};
}  // namespace zumzum
