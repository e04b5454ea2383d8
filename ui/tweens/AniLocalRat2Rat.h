#pragma once
// Turns an object's local euler angles between two given sets, each angle linearly.
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniLocalRat2Rat : public AniVector<AniLocalRat2Rat> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniLocalRat2Rat";
    static void Create(engine::GameObject* go, float x, float y, float z, float x1, float y1, float z1,
                       float dur, float delay, Done callBack = {}, Curve curve = nullptr,
                       bool isLoop = false) {
        Start(TransformOf(go), {x, y, z}, {x1, y1, z1}, dur, delay, std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) {
        transform.SetLocalEulerAngles(value);
    }
};
}  // namespace zumzum
