#pragma once
// A row or a column of children with spacing between them. Each child keeps its size along an axis unless
// the group controls that axis, in which case the child gets its preferred size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control) { childControlWidth_ = control; }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool control) { childControlHeight_ = control; }

    float PreferredSize(int axis) const override;
    void ArrangeChildren() override;

  protected:
    /// vertical: children run top to bottom; otherwise left to right.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  private:
    int MainAxis() const { return vertical_ ? 1 : 0; }
    bool Controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    float ChildSize(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
};

}  // namespace engine
