/*
 * Scales window points to screen pixels by way of fractions of the window, and flips the vertical
 * axis.
 */
#include "engine/sdl/WindowMapping.h"

namespace engine {

Vector2 TouchToScreen(Vector2 fraction, Vector2Int screenSize) {
    auto w = static_cast<float>(screenSize.x), h = static_cast<float>(screenSize.y);
    return {fraction.x * w, h - fraction.y * h};
}

Vector2 WindowToScreen(Vector2 windowPoint, Vector2Int windowSize, Vector2Int screenSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return Vector2::zero();
    // With a 540 x 960 window on 1080 x 1920 pixels, (270, 240) becomes (0.5, 0.25) and then (540,
    // 1440).
    return TouchToScreen(
        {windowPoint.x / static_cast<float>(windowSize.x), windowPoint.y / static_cast<float>(windowSize.y)},
        screenSize);
}

}  // namespace engine
