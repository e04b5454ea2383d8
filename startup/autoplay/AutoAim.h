#pragma once
// Chooses a launch direction the way a careful player would, with the same circle cast the balls use:
// a first contact on a piece wins, and among equals the longest path.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace zumzum {

class AutoAim {
  public:
    static constexpr int kCandidates = 32;
    static constexpr float kLowestDegrees = 15;
    static constexpr float kHighestDegrees = 165;

    /// The best of the candidate directions from the launch point (unit length, upward).
    static engine::Vector2 BestDirection(const engine::Transform& launchPoint);
};

}  // namespace zumzum
