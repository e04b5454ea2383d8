#pragma once
// Window points (top-left origin, in the window's own units, which high-density displays scale) to screen
// pixels (bottom-left origin, the drawable's pixels).
#include "engine/core/Math.h"
#include "engine/core/Vector2Int.h"

namespace engine {

/// A point of a window of `windowSize` units on a drawable of `screenSize` pixels; the origin for an empty
/// window.
Vector2 WindowToScreen(Vector2 windowPoint, Vector2Int windowSize, Vector2Int screenSize);
/// A touch point given as fractions of the window (0..1, top-left origin).
Vector2 TouchToScreen(Vector2 fraction, Vector2Int screenSize);

}  // namespace engine
