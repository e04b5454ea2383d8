#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    SetLength(edgeRadius_, radius);
}

Shape2D BoxCollider2D::LocalShape() const {
    Shape2D shape = ShapeAtOffset(Shape2D::Kind::Box, edgeRadius_);
    shape.halfExtents = {std::fabs(size_.x) / 2, std::fabs(size_.y) / 2};
    return shape;
}

}  // namespace engine
