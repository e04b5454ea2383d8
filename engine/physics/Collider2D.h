#pragma once
// Base of the 2D colliders: a shape on its object's layer, placed by the object's Transform (position,
// rotation and scale) plus an offset. Enabled and active colliders take part in queries and contacts.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Behaviour {
  public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// A trigger reports overlaps (OnTrigger*) instead of collisions; queries see it while
    /// Physics2D().queriesHitTriggers() is on.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// The body whose contacts this collider reports: a Rigidbody2D on its object or an ancestor, looked up
    /// when the collider or the body is enabled. Null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// The shape in world space, computed now from the Transform: its world position, z angle and the
    /// absolute lossy scale (a circle's radius and a box's edge radius take the larger factor). The skew of
    /// unequal scales under a turned parent is not modelled.
    Shape2D WorldShape() const;
    /// Creation order: the stable tie-break of queries and the order of contact callbacks.
    uint64_t creationOrder() const { return creationOrder_; }

  protected:
    Collider2D();
    Collider2D(const Collider2D& other);
    /// The shape in the object's own space (before its Transform), centred at the offset.
    virtual Shape2D LocalShape() const = 0;
    /// Tells the physics world that the shape's own values changed.
    void ShapeChanged();
    /// Stores a length (negative values as 0) and tells the world.
    void SetLength(float& field, float value);
    /// A local shape of this kind and radius, centred at the offset.
    Shape2D ShapeAtOffset(Shape2D::Kind kind, float radius) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;
    void FindBody();

    Vector2 offset_;
    bool isTrigger_ = false;
    uint64_t creationOrder_;
    Ref<Rigidbody2D> body_;
    PhysicsWorld2D* world_ = nullptr;
    uint32_t slot_ = 0;
};

}  // namespace engine
