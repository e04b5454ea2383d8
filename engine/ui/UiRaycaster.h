#pragma once
// Pointer hit tests over the canvases: the top-most graphic (last in draw order) that is a raycast target,
// contains the point, is not clipped away by a mask above it, and has no canvas group above it that blocks
// no raycasts. Graphics that fail fall through to those drawn below them.
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class UiRaycaster {
  public:
    /// The graphic hit at a screen point (pixels, origin bottom-left), or null.
    static Graphic* Raycast(Vector2 screenPoint);
    /// Whether this graphic alone would take a hit at the point.
    static bool IsHit(const Graphic& graphic, Vector2 screenPoint);
};

}  // namespace engine
