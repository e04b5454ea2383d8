#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

Shape2D BoxCollider2D::LocalShape() const {
    Shape2D shape;
    shape.kind = Shape2D::Kind::Box;
    shape.center = offset();
    shape.halfExtents = {std::fabs(size_.x) / 2, std::fabs(size_.y) / 2};
    shape.radius = edgeRadius_;
    return shape;
}

}  // namespace engine
