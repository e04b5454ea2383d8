/*
 * Turns forces into velocity and velocity into movement one step at a time, and keeps the body
 * registered with the physics world while it is enabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/time/Engine.h"

namespace engine {

void Rigidbody2D::SetMass(float mass) {
    // Keeps mass_ positive, as both divisions by it need; NaN fails the comparison too.
    if (mass > 0) mass_ = mass;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse)
        velocity_ += force / mass_;
    else
        force_ += force;
}

void Rigidbody2D::Integrate(float dt) {
    // Velocity changes before the position does, so force 10 on mass 2 over 0.02 adds 0.1 that
    // already counts in this move.
    velocity_ += force_ * (dt / mass_);
    force_ = {};
    if (velocity_ == Vector2{}) return;
    Transform* t = transform();
    Vector3 p = t->position();
    t->SetPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
}

void Rigidbody2D::RebindColliders() {
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>(true))
        collider->FindBody();
}

void Rigidbody2D::OnEnable() {
    RebindColliders();
    Engine::Get().Module<PhysicsWorld2D>().AddBody(this);
}

void Rigidbody2D::OnDisable() {
    Engine::Get().Module<PhysicsWorld2D>().RemoveBody(this);
}

}  // namespace engine
