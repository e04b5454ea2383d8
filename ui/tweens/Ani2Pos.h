#pragma once
// Moves an object's world position from where it is to a point.
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class Ani2Pos : public AniVector<Ani2Pos> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "Ani2Pos";
    static void Create(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        engine::Transform* on = TransformOf(go);
        Start(on, on != nullptr ? on->position() : engine::Vector3{}, {x, y, z}, dur, delay,
              std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) { transform.SetPosition(value); }
};
}  // namespace zumzum
