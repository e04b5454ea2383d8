#pragma once
// Base of the components that clip what lies under them to their object's rectangle: drawing and pointer
// hits outside the rectangle are cut away.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectClipper : public Behaviour {
  public:
    /// False when an enabled clipper on go or above it has the world point outside its rectangle.
    static bool PointInsideClippers(const GameObject& go, Vector2 worldPoint);

  protected:
    RectClipper() = default;
    RectClipper(const RectClipper& other) = default;
};

}  // namespace engine
