#pragma once
// The result of a circle cast: what was hit and where. Valid for the moment of the query; keep a Ref to the
// collider to hold on to it.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    /// Null when nothing was hit.
    Collider2D* collider = nullptr;
    /// On the hit collider's surface.
    Vector2 point;
    /// The hit surface's outward unit normal at the point.
    Vector2 normal;
    /// The cast circle's centre when it touches.
    Vector2 centroid;
    /// How far the circle travelled, in world units.
    float distance = 0;
    /// distance ÷ the cast's length (0 for an endless cast).
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
