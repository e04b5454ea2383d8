#pragma once
// Turns an object's local euler angles from what they are to the given ones, each angle linearly with
// no shortest-way wrap (350 to 10 turns back through 340).
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniLocalRat : public AniVector<AniLocalRat> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniLocalRat";
    static void Create(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        engine::Transform* on = TransformOf(go);
        Start(on, on != nullptr ? on->localEulerAngles() : engine::Vector3{}, {x, y, z}, dur, delay,
              std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) {
        transform.SetLocalEulerAngles(value);
    }
};
}  // namespace zumzum
