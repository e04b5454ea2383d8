#pragma once
// The aiming arithmetic of the turn controller: where a touch lies on the battle canvas, whether it is in
// the cancel area, which way it aims, and where the next launch point may be.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace zumzum {

/// What one touch means for the aim.
struct AimTouch {
    /// The touch in the canvas root's space.
    engine::Vector2 canvasPoint;
    bool inCancelArea = false;
    engine::Vector2 direction;
};

class AimMath {
  public:
    AimMath() = delete;

    /// A screen position (pixels) in the canvas root's space: measured from the screen's centre, both axes
    /// scaled by canvasWidth / screen width.
    static engine::Vector2 TouchCanvasPoint(engine::Vector2 screenPos, engine::Vector2 screenSize,
                                            float canvasWidth);
    /// Whether a point of the canvas root's space lies in the cancel area's rectangle.
    static bool IsInCancelArea(const engine::Transform& canvasRoot, engine::Vector2 canvasPoint,
                               const engine::RectTransform& cancelArea);
    /// The unit vector from `from` to `to`, its y then raised to moveLimitY when not above it (not
    /// normalised again), so no aim is flatter than that.
    static engine::Vector2 AimDirection(engine::Vector2 from, engine::Vector2 to, float moveLimitY);
    /// Algorithm of one touch: the canvas point (with the launch point's root as the canvas and its width),
    /// the cancel-area test and the direction from the launch point's local position.
    static AimTouch ReadTouch(engine::Vector2 screenPos, engine::Vector2 screenSize,
                              const engine::Transform& launchPoint, const engine::RectTransform& cancelArea,
                              float moveLimitY);
    /// x kept within the board, a ball's radius from either side (lower side first when they cross).
    static float ClampLaunchX(float x, float boardWidth, float ballRadius);
    /// The next launch x: a returned ball's world position in the launcher's parent space, clamped.
    static float NextLaunchX(const engine::Transform& launcherParent, engine::Vector3 ballWorldPos,
                             float boardWidth, float ballRadius);
};

}  // namespace zumzum
