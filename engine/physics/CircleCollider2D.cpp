#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    SetLength(radius_, radius);
}

Shape2D CircleCollider2D::LocalShape() const {
    return ShapeAtOffset(Shape2D::Kind::Circle, radius_);
}

}  // namespace engine
