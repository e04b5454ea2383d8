#pragma once
// Runs the template's handler lists when its object is pressed (DownEvent) and released (UpEvent).
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace zumzum {

class OnPointerUpDown : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    std::vector<engine::Callback<void()>> DownEvent;
    std::vector<engine::Callback<void()>> UpEvent;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

  protected:
    static void Invoke(const std::vector<engine::Callback<void()>>& handlers);
};

}  // namespace zumzum
