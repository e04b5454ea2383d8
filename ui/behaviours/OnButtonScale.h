#pragma once
// Press feedback: the object shrinks to 95 % of Scale in 0.15 s when pressed and grows back when released,
// then the handler lists run.
#include "ui/behaviours/OnPointerUpDown.h"

namespace zumzum {

class OnButtonScale : public OnPointerUpDown {
  public:
    static constexpr float kPressed = 0.95f;
    static constexpr float kSeconds = 0.15f;

    float Scale = 1;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace zumzum
