#pragma once
// Release feedback: when the pressed object is let go it dips to pressDown, swells to pressUp and settles at
// normal, scaleTime seconds of game time each.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace zumzum {

class ButtonScaleAnim : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Vector3 normal{1, 1, 1};
    engine::Vector3 pressDown{0.9f, 0.9f, 0.9f};
    engine::Vector3 pressUp{1.1f, 1.1f, 1.1f};
    float scaleTime = 0.1f;

    /// Nothing: the feedback plays on the release.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace zumzum
