#pragma once
// What a collision callback receives: the other collider and, while the two touch, one contact point and
// the normal there, pointing from the other collider towards the receiver's.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    /// The other collider.
    Collider2D* collider = nullptr;
    /// The receiver's own collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's body; null for a static collider.
    Rigidbody2D* rigidbody = nullptr;
    /// 1 while touching, 0 in the exit callback (point and normal are then zero).
    int contactCount = 0;
    Vector2 point;
    Vector2 normal;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
