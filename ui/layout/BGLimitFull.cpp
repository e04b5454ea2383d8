#include "ui/layout/BGLimitFull.h"

#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

void BGLimitFull::Start() {
    engine::RectTransform* rect = m_rectTransform.Get();
    if (rect == nullptr) return;
    size = rect->sizeDelta();
    // A rect without size has no aspect to keep.
    if (size.x <= 0 || size.y <= 0) return;
    if (CanvasWidth::height > size.y)
        size = {CanvasWidth::height / size.y * size.x, CanvasWidth::height};
    else if (CanvasWidth::width > size.x)
        size = {CanvasWidth::width, CanvasWidth::width / size.x * size.y};
    rect->SetSizeDelta(size);
}

}  // namespace zumzum
