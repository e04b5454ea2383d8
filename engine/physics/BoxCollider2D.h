#pragma once
// A rectangle collider, optionally with rounded corners: the edge radius grows the rectangle by that much on
// every side, the corners becoming quarter circles.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    /// Width and height in the object's units, before the edge radius.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    float edgeRadius() const { return edgeRadius_; }
    /// Negative values count as 0.
    void SetEdgeRadius(float radius);

  protected:
    Shape2D LocalShape() const override;

  private:
    Vector2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace engine
