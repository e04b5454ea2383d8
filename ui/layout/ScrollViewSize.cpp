/*
 * Adds up the listed rects along one axis and writes the sum to the content rect, whose other side
 * keeps its size.
 */
#include "ui/layout/ScrollViewSize.h"

#include "engine/core/GameObject.h"

namespace zumzum {

void ScrollViewSize::SetSize() {
    engine::RectTransform* rect = m_rectTransform.Get();
    if (rect == nullptr) return;
    const bool horizontal = m_type == ScrollViewSizeType::Horizontal;
    float sum = 0;
    // Empty refs and inactive objects add nothing: widths of 100, 50 (inactive) and 80 give 180,
    // and an empty list gives 0.
    for (const engine::Ref<engine::RectTransform>& member : m_sizeList)
        if (const engine::RectTransform* item = member.Get();
            item != nullptr && item->gameObject()->activeSelf())
            sum += horizontal ? item->sizeDelta().x : item->sizeDelta().y;
    engine::Vector2 size = rect->sizeDelta();
    (horizontal ? size.x : size.y) = sum;
    rect->SetSizeDelta(size);
}

}  // namespace zumzum
