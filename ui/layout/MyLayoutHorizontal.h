#pragma once
// Lays its items out side by side across the design canvas: n equal slots of canvas width / n, item i
// placed at canvas width x i / n - canvas width / 2 + slot x offset (y and z kept) and sized to the slot
// plus sizeoffset (its height kept). It lays out at its first frame; AutoLayout takes the object's direct
// children as the items first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

class MyLayoutHorizontal : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::RectTransform>> items;
    float offset = 0.5f;
    float sizeoffset = 0;

    void SetInit();
    /// The object's direct children, in sibling order, become the items; then they are laid out.
    void AutoLayout();

  protected:
    void Start() override { SetInit(); }
};

}  // namespace zumzum
