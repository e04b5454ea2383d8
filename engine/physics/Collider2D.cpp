#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {
uint64_t NextCreationOrder() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Collider2D::Collider2D() : creationOrder_(NextCreationOrder()) {}

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      offset_(other.offset_),
      isTrigger_(other.isTrigger_),
      creationOrder_(NextCreationOrder()) {}

Collider2D::~Collider2D() {
    // A world reset frees objects without OnDisable; the module outlives them.
    if (world_) world_->Remove(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* body = body_.Get();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider2D::FindBody() {
    body_ = gameObject()->GetComponentInParent<Rigidbody2D>();
}

Shape2D Collider2D::WorldShape() const {
    Shape2D shape = LocalShape();
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    shape.center = Vector2(t->TransformPoint(Vector3(shape.center)));
    shape.radius *= std::max(sx, sy);
    shape.halfExtents = {shape.halfExtents.x * sx, shape.halfExtents.y * sy};
    if (float angle = t->eulerAngles().z; angle != 0) {
        double radians = angle * 3.14159265358979323846 / 180.0;
        shape.cos = static_cast<float>(std::cos(radians));
        shape.sin = static_cast<float>(std::sin(radians));
    }
    return shape;
}

void Collider2D::ShapeChanged() {
    if (world_) world_->Refresh(this);
}

void Collider2D::SetLength(float& field, float value) {
    field = std::max(value, 0.0f);
    ShapeChanged();
}

Shape2D Collider2D::ShapeAtOffset(Shape2D::Kind kind, float radius) const {
    Shape2D shape;
    shape.kind = kind;
    shape.center = offset_;
    shape.radius = radius;
    return shape;
}

void Collider2D::OnEnable() {
    FindBody();
    Engine::Get().Module<PhysicsWorld2D>().Add(this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace engine
