#pragma once
// A minimal body: a velocity that each fixed step adds to the object's position, and forces. It also makes
// the colliders on its object and below report contacts (two static colliders never do). No gravity, no
// collision response: the game moves and bounces its balls itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;

    /// World units per second of scaled time.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    float mass() const { return mass_; }
    /// Values at or below 0 are ignored.
    void SetMass(float mass);
    /// Impulse: changes the velocity at once by impulse ÷ mass. Force: accumulates, applied over the next
    /// fixed step as force ÷ mass × step.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld2D;
    /// One fixed step: applies the pending force and moves the object by the velocity.
    void Integrate(float dt);
    void RebindColliders();

    Vector2 velocity_;
    Vector2 force_;
    float mass_ = 1;
};

}  // namespace engine
