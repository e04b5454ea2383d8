/*
 * Start finds the two rects, and the pointer handlers use ToCanvas to bring the pointer into the
 * canvas rect's units. A press stores the offset that OnDrag adds to later pointer positions.
 */
#include "ui/layout/MyDrag.h"

#include "engine/core/GameObject.h"

namespace zumzum {

void MyDrag::Start() {
    imgRect = GetComponent<engine::RectTransform>();
    // A canvas set beforehand is kept; with neither that nor a parent, ToCanvas fails and the
    // picture stays put.
    if (canvas == nullptr && transform()->parent() != nullptr)
        canvas = transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
}

bool MyDrag::ToCanvas(engine::Vector2 screenPoint, engine::Vector2& local) const {
    const engine::RectTransform* area = canvas.Get();
    if (area == nullptr) return false;
    local = engine::Vector2(area->InverseTransformPoint(engine::Vector3(screenPoint)));
    return true;
}

void MyDrag::OnPointerDown(const engine::PointerEventData& eventData) {
    engine::RectTransform* img = imgRect.Get();
    engine::Vector2 held;
    // A picture at (100, 50) held at (120, 80) stores (-20, -30); dragging to (150, 80) then puts
    // it at (130, 50).
    if (img != nullptr && ToCanvas(eventData.position, held)) offset = img->anchoredPosition() - held;
}

void MyDrag::OnDrag(const engine::PointerEventData& eventData) {
    engine::RectTransform* img = imgRect.Get();
    engine::Vector2 held;
    if (img != nullptr && ToCanvas(eventData.position, held)) img->SetAnchoredPosition(offset + held);
}

void MyDrag::OnPointerUp(const engine::PointerEventData&) {
    offset = {};
}

void MyDrag::OnEndDrag(const engine::PointerEventData&) {
    offset = {};
}

}  // namespace zumzum
