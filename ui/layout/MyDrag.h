#pragma once
// Lets a picture be dragged inside its parent rect: on press it remembers where the pointer holds it, then
// follows the pointer keeping that hold; release or the end of the drag forgets the hold.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

class MyDrag : public engine::Behaviour,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
  public:
    /// The rect the picture moves in; its parent's when unset at the first frame.
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::RectTransform> imgRect;
    /// Anchored position minus the held point.
    engine::Vector2 offset;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

  protected:
    void Start() override;

  private:
    /// The pointer in the canvas rect's local units; none without a canvas rect.
    bool ToCanvas(engine::Vector2 screenPoint, engine::Vector2& local) const;
};

}  // namespace zumzum
