#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/InvokeHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* set = viewport_.Get()) return set;
    return GetComponent<RectTransform>();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

ScrollRect::Extent ScrollRect::ExtentOn(int axis) const {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (view == nullptr || content == nullptr) return {0, 0, 0, 0};
    Rect r = view->rect();
    Extent e{axis == 0 ? r.xMin() : r.yMin(), axis == 0 ? r.xMax() : r.yMax(), 0, 0};
    bool first = true;
    for (Vector3 corner : content->GetWorldCorners()) {
        float v = On(view->InverseTransformPoint(corner), axis);
        e.contentMin = first ? v : std::min(e.contentMin, v);
        e.contentMax = first ? v : std::max(e.contentMax, v);
        first = false;
    }
    return e;
}

float ScrollRect::NormalizedOn(int axis) const {
    Extent e = ExtentOn(axis);
    if (!e.Scrollable()) return e.viewMin > e.contentMin ? 1.0f : 0.0f;
    return (e.viewMin - e.contentMin) / e.Hidden();
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Extent e = ExtentOn(axis);
    if (!e.Scrollable()) return;
    Vector2 delta;
    On(delta, axis) = (e.viewMin - std::clamp(value, 0.0f, 1.0f) * e.Hidden()) - e.contentMin;
    MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (content_ == nullptr) return;
    Vector3 before = content_->position();
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
    NotifyIfMoved(before);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, verticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({horizontalNormalizedPosition(), value});
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (view == nullptr || content == nullptr) return;
    Vector3 worldDelta = view->TransformPoint(viewportDelta) - view->TransformPoint(Vector3::zero());
    content->SetPosition(content->position() + worldDelta);
}

Vector2 ScrollRect::ClampOffset() const {
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!CanMove(axis)) continue;
        Extent e = ExtentOn(axis);
        if (!e.Scrollable()) continue;
        if (e.contentMin > e.viewMin)
            On(offset, axis) = e.viewMin - e.contentMin;
        else if (e.contentMax < e.viewMax)
            On(offset, axis) = e.viewMax - e.contentMax;
    }
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (view == nullptr || content_ == nullptr) return;
    dragging_ = true;
    // From the press, not from where the drag threshold was crossed, so the content keeps under the finger.
    dragStartPointer_ = Vector2(view->InverseTransformPoint(eventData.pressPosition));
    dragStartContent_ = content_->position();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!dragging_ || view == nullptr || content_ == nullptr) return;
    Vector3 before = content_->position();
    Vector2 delta = Vector2(view->InverseTransformPoint(eventData.position)) - dragStartPointer_;
    for (int axis = 0; axis < 2; ++axis) {
        if (!CanMove(axis) || !ExtentOn(axis).Scrollable()) On(delta, axis) = 0;
    }
    content_->SetPosition(dragStartContent_);
    MoveContent(delta);
    MoveContent(ClampOffset());
    NotifyIfMoved(before);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::NotifyIfMoved(Vector3 contentBefore) {
    if (content_ != nullptr && content_->position() != contentBefore)
        InvokeHandlers(onValueChanged, gameObject(), "ScrollRect.onValueChanged", normalizedPosition());
}

}  // namespace engine
