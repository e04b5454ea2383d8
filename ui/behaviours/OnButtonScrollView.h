#pragma once
// Takes the presses and releases of a button inside a scroll view without running any handler list.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "ui/behaviours/OnPointerUpDown.h"

namespace zumzum {

class OnButtonScrollView : public OnPointerUpDown {
  public:
    /// The scroll view; nothing reads it.
    engine::Ref<engine::ScrollRect> scrollRect;

    void OnPointerDown(const engine::PointerEventData&) override {}
    void OnPointerUp(const engine::PointerEventData&) override {}
};

}  // namespace zumzum
