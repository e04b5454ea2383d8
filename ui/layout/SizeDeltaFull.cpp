/*
 * Reads the rect's present size, replaces the sides m_type selects and writes the result back.
 */
#include "ui/layout/SizeDeltaFull.h"

#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

void SizeDeltaFull::Start() {
    engine::RectTransform* rect = m_rectTransform.Get();
    if (rect == nullptr) return;
    size = rect->sizeDelta();
    // Each test rules out the opposite type, so All passes both.
    if (m_type != SizeDeltaFullType::Height) size.x = CanvasWidth::width + m_Offset.x;
    if (m_type != SizeDeltaFullType::Width) size.y = CanvasWidth::height + m_Offset.y;
    rect->SetSizeDelta(size);
}

}  // namespace zumzum
