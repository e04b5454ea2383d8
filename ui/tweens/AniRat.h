#pragma once
// Turns an object's world euler angles from what they are to the given ones, each angle linearly.
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniRat : public AniVector<AniRat> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniRat";
    static void Create(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        engine::Transform* on = TransformOf(go);
        Start(on, on != nullptr ? on->eulerAngles() : engine::Vector3{}, {x, y, z}, dur, delay,
              std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) {
        transform.SetEulerAngles(value);
    }
};
}  // namespace zumzum
