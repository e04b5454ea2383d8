#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle. Anchors are fractions
// of the parent's rectangle; the pivot is a fraction of this one. The anchored position is the pivot's
// offset from the anchor reference point (the anchors blended by the pivot), the size delta is what the size
// adds to the distance between the anchors. The anchored position is kept in the local position, so moving a
// UI object through Transform and through RectTransform agree; changing a rectangle keeps the anchored
// positions of everything under it.
#include <array>

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() : Transform(RectKind{}) {}
    RectTransform(const RectTransform& other) = default;

    /// The transform as a RectTransform, null when it is a plain one (or null).
    static RectTransform* Of(Transform* transform) {
        return transform && transform->isRect() ? static_cast<RectTransform*>(transform) : nullptr;
    }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// Sets the size along one axis by changing the size delta, the anchors staying.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    /// The rectangle in the parent's space (local position and scale applied; rotation ignored).
    Rect RectInParent() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The rectangle's centre in world space (screen pixels under an overlay canvas).
    Vector2 WorldCenter() const;
    /// Whether a world point (a screen point under an overlay canvas) lies inside the rectangle; never for a
    /// rectangle scaled to nothing.
    bool ContainsWorldPoint(Vector2 point) const;

  private:
    /// The parent's rectangle, or an empty one at the origin when the parent is not a RectTransform.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    /// Applies a change of this rectangle while this and every RectTransform below keep their anchored
    /// positions.
    template <class Change>
    void ChangeKeepingPositions(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
