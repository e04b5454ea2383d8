#pragma once
// Base of the layout groups: they place their active direct children that have a RectTransform (and no
// LayoutElement ignoring layout) inside their own rectangle minus the padding, the block of children
// aligned by childAlignment. Placed children are anchored at the group's top-left corner.
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public LayoutController {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    /// The size along an axis (0 horizontal, 1 vertical) that holds the children and the padding.
    virtual float PreferredSize(int axis) const = 0;
    /// Sizes and places the children in the group's present rectangle.
    virtual void ArrangeChildren() = 0;

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    /// The children the group lays out, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// The group's own rectangle size along an axis.
    float OwnSize(int axis) const;
    /// Where a block of the given length starts along an axis, from the top-left corner, when aligned
    /// within the padded rectangle.
    float BlockStart(int axis, float blockLength) const;
    /// Anchors the child at the group's top-left corner along the axis, gives it the size and puts its
    /// near edge at pos (measured rightwards or downwards from the group's top-left corner).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
