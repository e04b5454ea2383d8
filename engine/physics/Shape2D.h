#pragma once
// The world-space geometry of one collider, and the exact tests the queries and contacts run on it. A box is
// a rectangle (centre, half extents, rotation) inflated by its edge radius: a rounded rectangle. Circle
// sweeps against it run on the Minkowski sum with the moving circle. Computed in double, reported in float.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Aabb2D {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct Shape2D {
    enum class Kind : uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 center;
    /// A circle's radius, or a box's edge radius (the rounding added around the rectangle).
    float radius = 0;
    /// A box's rectangle before rounding, half width and half height.
    Vector2 halfExtents;
    /// A box's rotation as a unit vector (cos, sin) of its angle.
    float cos = 1, sin = 0;

    Aabb2D Bounds() const;
    bool operator==(const Shape2D&) const = default;
};

/// Where a swept circle first touches a shape.
struct SweepHit {
    float distance = 0;
    /// On the shape's surface.
    Vector2 point;
    /// The shape's outward unit normal at the point.
    Vector2 normal;
    /// The moving circle's centre at contact.
    Vector2 centroid;
};

/// Scales a direction to unit length (computed in double, so every caller gets the same floats); false for a
/// zero or non-finite direction.
bool UnitDirection(Vector2& direction);
/// Sweeps a circle of `radius` from `origin` along the unit `direction` up to `maxDistance`. Misses when the
/// path never touches the shape, when the circle starts overlapping it (touching is not overlapping) and when
/// it only slides along or moves away from the surface it touches.
bool SweepCircle(const Shape2D& shape, Vector2 origin, float radius, Vector2 direction, float maxDistance,
                 SweepHit& hit);
/// Whether a circle (radius 0: a point) overlaps the shape; touching counts.
bool OverlapsCircle(const Shape2D& shape, Vector2 center, float radius);
/// Whether two shapes overlap (touching counts), with a contact point and the unit normal pointing from `b`
/// towards `a`. Two boxes are tested as rectangles grown by their edge radius, corners square.
bool ShapesTouch(const Shape2D& a, const Shape2D& b, Vector2& point, Vector2& normal);

}  // namespace engine
