#include "engine/ui/RectClipper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectClipper::PointInsideClippers(const GameObject& go, Vector2 worldPoint) {
    for (Transform* t = go.transform(); t; t = t->parent()) {
        auto* rect = RectTransform::Of(t);
        if (rect == nullptr) continue;
        for (RectClipper* clipper : t->gameObject()->GetComponents<RectClipper>())
            if (clipper->enabled() && !rect->ContainsWorldPoint(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
