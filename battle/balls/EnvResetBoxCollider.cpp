/*
 * Records where the top wall starts and derives collider boxes from interface rectangles; startPos
 * keeps its default when no top wall is set.
 */
#include "battle/balls/EnvResetBoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

void EnvResetBoxCollider::Start() {
    if (engine::Transform* wall = top.Get()) startPos = {wall->localPosition().x, wall->localPosition().y};
}

void EnvResetBoxCollider::ResetCollider() {
    for (engine::BoxCollider2D* box : gameObject()->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
        auto* rect = dynamic_cast<engine::RectTransform*>(box->transform());
        // Boxes on objects without a rectangle keep their size and offset.
        if (rect == nullptr) continue;
        const engine::Rect area = rect->rect();
        // A rectangle may have negative extents, while a box needs positive ones.
        box->SetSize({std::abs(area.width), std::abs(area.height)});
        box->SetOffset(area.center());
    }
}

}  // namespace zumzum
