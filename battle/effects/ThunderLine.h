#pragma once
// The line of a chain's thunder effect: the points it passes through, in order, in world space.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zumzum {

class ThunderLine : public engine::Behaviour {
  public:
    std::vector<engine::Vector3> points;

    /// The line through (x, y, 0) of every point, as many points as given.
    void SetPositions(const std::vector<engine::Vector2>& chainList);
};

/// Registers the effect components for templates.
void RegisterEffectTypes();

}  // namespace zumzum
