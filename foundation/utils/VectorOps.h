#pragma once
// Small vector operations of the common utility library, used by the tween components.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class VectorOps {
  public:
    /// form + (to - form) x value per component; value is not clamped.
    static engine::Vector3 Vector3Lerp(engine::Vector3 form, engine::Vector3 to, float value) {
        return form + (to - form) * value;
    }
    /// form + (to - form) x value per component; value is not clamped.
    static engine::Vector2 Vector2Lerp(engine::Vector2 form, engine::Vector2 to,
                                       float value) requires(F == UtilFlavor::Commonfun) {
        return form + (to - form) * value;
    }
    /// The component-wise product.
    static engine::Vector3 Vector3MulVector3(engine::Vector3 a,
                                             engine::Vector3 b) requires(F == UtilFlavor::Commonfun) {
        return engine::Vector3::Scale(a, b);
    }
    /// (x, y) as (x, y, 0).
    static engine::Vector3 CombineVector2(engine::Vector2 xy) requires(F == UtilFlavor::Commonfun) {
        return engine::Vector3(xy);
    }
    /// The world position of item in the local space of parent.
    static engine::Vector3 InverseTransformPoint(const engine::Transform& parent,
                                                 const engine::Transform& item) {
        return parent.InverseTransformPoint(item.position());
    }
};

}  // namespace zumzum
