#pragma once
// How much of an interface element a drawn frame shows: the share of its on-screen rectangle (as the UI tree
// places it, scale and all) drawn brighter than a level in some channel.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/sdl/Picture.h"
#include "engine/ui/RectTransform.h"

namespace zumzum::test {

inline float LitShare(const engine::Picture& frame, const engine::Component& element, float level = 0.5f) {
    const auto* rect = element.gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return 0;
    const auto corners = rect->GetWorldCorners();
    const int x0 = static_cast<int>(corners[0].x) + 1, x1 = static_cast<int>(corners[2].x) - 1;
    const int y0 = static_cast<int>(corners[0].y) + 1, y1 = static_cast<int>(corners[2].y) - 1;
    int lit = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const engine::Color c = frame.At(x, y);
            lit += std::max({c.r, c.g, c.b}) > level;
        }
    return all > 0 ? static_cast<float>(lit) / static_cast<float>(all) : 0;
}

}  // namespace zumzum::test
