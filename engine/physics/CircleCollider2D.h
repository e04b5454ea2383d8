#pragma once
// A circle collider; its radius scales with the larger of the object's two scale factors.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    /// Negative values count as 0.
    void SetRadius(float radius);

  protected:
    Shape2D LocalShape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
