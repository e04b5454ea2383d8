/*
 * Writes a vector tween's value into the local position, which is relative to the parent. Both end
 * points come from the caller, so the object's current position is never read.
 */
#pragma once
// Moves an object's local position between two given points.
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniLp2Lp : public AniVector<AniLp2Lp> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniLp2Lp";
    static void Create(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to, float dur,
                       float delay, Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        // A null object needs no check here, since TransformOf turns it into a null transform.
        Start(TransformOf(go), from, to, dur, delay, std::move(callBack), curve, isLoop);
    }
    static void Create(engine::GameObject* go, float x, float y, float z, float x1, float y1, float z1,
                       float dur, float delay, Done callBack = {}, Curve curve = nullptr,
                       bool isLoop = false) {
        // Packs the six numbers into two points, start first, and forwards to the overload above.
        Create(go, {x, y, z}, {x1, y1, z1}, dur, delay, std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) {
        transform.SetLocalPosition(value);
    }
};
}  // namespace zumzum
