#pragma once
// Layout settings of one child of a layout group: left out of the layout entirely, or given preferred sizes
// that replace its own.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Behaviour {
  public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    /// Whether layout groups leave this object where it is and out of their sums.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    /// Preferred width in canvas units; negative for none (the object's own then counts).
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }
    /// The preferred size along an axis (0 horizontal, 1 vertical); negative for none.
    float PreferredOn(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }

  private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
};

}  // namespace engine
