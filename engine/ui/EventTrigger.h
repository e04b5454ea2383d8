#pragma once
// Pointer event lists for templates: each list's handlers run, in order and without arguments, when its
// event reaches the object. Components that need the pointer's position implement the handler interfaces
// themselves. Like any drag handler, a trigger takes the drags that start on it, also with an empty drag
// list, so it keeps them from a scroll view above it.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) = default;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    std::vector<Callback<void()>> onPointerDown;
    std::vector<Callback<void()>> onPointerUp;
    std::vector<Callback<void()>> onPointerClick;
    std::vector<Callback<void()>> onBeginDrag;
    std::vector<Callback<void()>> onDrag;
    std::vector<Callback<void()>> onEndDrag;

  protected:
    void RemapReferences(const CloneMap& map) override {
        for (auto* list : {&onPointerDown, &onPointerUp, &onPointerClick, &onBeginDrag, &onDrag, &onEndDrag})
            map.Remap(*list);
    }
};

}  // namespace engine
