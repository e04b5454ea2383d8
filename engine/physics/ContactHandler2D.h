#pragma once
// Contact callbacks. A behaviour that also derives from ContactHandler2D receives the contacts of the
// colliders on its own object, once per fixed step, after that step's movement (never from inside a query),
// while it is enabled. Triggers report overlaps; two solid colliders report collisions. One of the two
// colliders needs a Rigidbody2D.
namespace engine {

class Collider2D;
struct Collision2D;

class ContactHandler2D {
  public:
    virtual ~ContactHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    /// Every step after the enter while the two still overlap.
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    /// When they stop overlapping, or one of them is disabled (not when one was destroyed).
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
