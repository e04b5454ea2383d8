/*
 * AutoLayout refills items and hands over to SetInit, which positions and sizes them.
 */
#include "ui/layout/MyLayoutHorizontal.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

void MyLayoutHorizontal::SetInit() {
    if (items.empty()) return;
    const float count = static_cast<float>(items.size());
    const float slot = CanvasWidth::width / count;
    for (size_t i = 0; i < items.size(); ++i) {
        engine::RectTransform* item = items[i].Get();
        // A missing item still counts towards the slots, so its place stays empty.
        if (item == nullptr) continue;
        engine::Vector3 position = item->localPosition();
        // With width 600, three items and offset 0.5, the slot is 200 and the items sit at x =
        // -200, 0 and 200.
        position.x =
            CanvasWidth::width * static_cast<float>(i) / count - CanvasWidth::width / 2 + slot * offset;
        item->SetLocalPosition(position);
        item->SetSizeDelta({slot + sizeoffset, item->sizeDelta().y});
    }
}

void MyLayoutHorizontal::AutoLayout() {
    items.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        items.emplace_back(transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>());
    SetInit();
}

}  // namespace zumzum
