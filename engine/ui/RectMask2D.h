#pragma once
// Clips everything under its object to the object's rectangle, without a graphic of its own.
#include "engine/ui/RectClipper.h"

namespace engine {

class RectMask2D : public RectClipper {
  public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;
};

}  // namespace engine
