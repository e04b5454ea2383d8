/*
 * Finds the top-most graphic under a point by walking the draw order backwards, so the first one
 * to pass IsHit is the one drawn last.
 */
#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiRaycaster::IsHit(const Graphic& graphic, Vector2 screenPoint) {
    if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled()) return false;
    RectTransform* rect = graphic.rectTransform();
    if (rect == nullptr || !rect->ContainsWorldPoint(screenPoint)) return false;
    const GameObject& go = *graphic.gameObject();
    // Tested only after the graphic's own flags and rectangle have passed, as both checks also
    // depend on the objects above it.
    return RectClipper::PointInsideClippers(go, screenPoint) && CanvasGroup::BlocksRaycastsInParents(go);
}

Graphic* UiRaycaster::Raycast(Vector2 screenPoint) {
    std::vector<Graphic*> order = DrawOrder::Collect();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (IsHit(**it, screenPoint)) return *it;
    return nullptr;
}

}  // namespace engine
