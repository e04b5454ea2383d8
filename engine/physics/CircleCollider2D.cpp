#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

Shape2D CircleCollider2D::LocalShape() const {
    Shape2D shape;
    shape.kind = Shape2D::Kind::Circle;
    shape.center = offset();
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
