/*
 * Resizes an object's own rectangle to its preferred size on the fitted axes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // Width goes first because a preferred height can depend on it, as in a flexible
    // GridLayoutGroup.
    for (int axis = 0; axis < 2; ++axis)
        if (Fits(axis))
            rect->SetSizeWithCurrentAnchors(
                axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                LayoutRebuilder::PreferredSize(*rect, axis));
}

}  // namespace engine
