/*
 * Works out a rectangle on each call from the parent's rectangle, the anchors, the pivot and the
 * size delta, so a query climbs the chain of RectTransform parents and keeps no result. The
 * anchored position is not stored either: it is the local position minus a reference point that
 * moves when a rectangle changes. The setters of anchors, pivot and size therefore pass through
 * one helper that rewrites the local positions of the whole subtree.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}

// This rectangle and every RectTransform reached through RectTransform parents, parents before children.
void CollectRects(RectTransform* rect, std::vector<RectTransform*>& out) {
    out.push_back(rect);
    for (int i = 0; i < rect->childCount(); ++i)
        if (auto* child = RectTransform::Of(rect->GetChild(i))) CollectRects(child, out);
}
}  // namespace

template <class Change>
void RectTransform::ChangeKeepingPositions(Change change) {
    // The positions must be read before the change runs: anchoredPosition() subtracts the current
    // reference point, so reading afterwards would give already shifted values.
    std::vector<RectTransform*> rects;
    CollectRects(this, rects);
    std::vector<Vector2> kept;
    kept.reserve(rects.size());
    for (RectTransform* r : rects)
        kept.push_back(r->anchoredPosition());
    change();
    for (size_t i = 0; i < rects.size(); ++i)
        rects[i]->SetAnchoredPosition(kept[i]);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) return;
    ChangeKeepingPositions([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) return;
    ChangeKeepingPositions([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    ChangeKeepingPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    ChangeKeepingPositions([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vector2 delta = sizeDelta_;
    // With a parent 200 wide and anchors at 0.25 and 0.75 the anchors span 100, so a size of 150
    // needs a delta of 50.
    if (axis == Axis::Horizontal)
        delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const {
    auto* parentRect = Of(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    // For a parent from -100 to 100 with anchors 0 and 1, a pivot of 0.25 puts the reference at
    // -50.
    return {p.x + p.width * Blend(anchorMin_.x, anchorMax_.x, pivot_.x),
            p.y + p.height * Blend(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector2 local = AnchorReference() + position;
    SetLocalPosition({local.x, local.y, localPosition().z});
}

Rect RectTransform::rect() const {
    Rect p = ParentRect();
    // Without a RectTransform parent the first term is zero and the size is the size delta alone.
    float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::RectInParent() const {
    Rect r = rect();
    Vector3 s = localScale(), p = localPosition();
    // A negative scale swaps the two edges, hence the min and abs below, which keep the size from
    // going negative.
    float x0 = p.x + r.xMin() * s.x, x1 = p.x + r.xMax() * s.x;
    float y0 = p.y + r.yMin() * s.y, y1 = p.y + r.yMax() * s.y;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin()}), TransformPoint({r.xMin(), r.yMax()}),
            TransformPoint({r.xMax(), r.yMax()}), TransformPoint({r.xMax(), r.yMin()})};
}

Vector2 RectTransform::WorldCenter() const {
    return Vector2(TransformPoint(rect().center()));
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Vector3 scale = lossyScale();
    // A zero scale cannot be inverted, so this must come before InverseTransformPoint.
    if (scale.x == 0 || scale.y == 0) return false;
    return rect().Contains(Vector2(InverseTransformPoint(point)));
}

}  // namespace engine
