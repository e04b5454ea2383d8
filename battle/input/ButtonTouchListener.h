#pragma once
// The battle's touch pad over the play field: turns the pointer's press, drag and release into the three
// aiming events of the battle bus, each with the pointer event.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace zumzum {

class ButtonTouchListener : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler {
  public:
    ButtonTouchListener() = default;
    ButtonTouchListener(const ButtonTouchListener& other) = default;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
};

}  // namespace zumzum
