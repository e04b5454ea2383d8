#pragma once
// Moves an overlay-canvas object towards where a target shows on screen: the screen offset between the two
// is fixed when the tween is created (a missing target counts as the screen's lower-left corner) and turned
// into design units of the canvas, and the object's local position moves by it.
#include <string_view>

#include "engine/core/Transform.h"
#include "ui/tweens/AniShift.h"

namespace zumzum {

class AniSp2SpO2C : public AniShift<AniSp2SpO2C> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniSp2SpO2C";
    static void Create(engine::GameObject* go, engine::Transform* target, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false);
    /// The offset from go to target in canvas design units, z 0.
    static engine::Vector3 ScreenOffset(const engine::GameObject& go, engine::Transform* target);
};

}  // namespace zumzum
