#pragma once
// Lifts part of a template above the rest on a string event (a tutorial drawing its target over its dim):
// from creation to destruction it hears the event named after m_Event (none for EventDef). A post with true
// gives the object a canvas with override sorting at OrderLayer; false puts back the canvas it had at
// creation (its own order and override flag), or removes the one it was given.
#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/MyVivent.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/events/LayerEvent.h"

namespace zumzum {

class LayerEventManager : public MyVivent {
  public:
    LayerEvent m_Event = LayerEvent::EventDef;
    int OrderLayer = 2;
    bool isregisterEvent = false;
    engine::Ref<engine::Canvas> m_canvas;
    /// Whether the object had a canvas of its own at creation, and that canvas's settings then.
    bool isBase = false;
    int BaseOrderLayer = 0;
    bool BaseOverrideSorting = false;

    /// Posts the event of m_event with the flag.
    static void Send(LayerEvent m_event, bool isHide);

  protected:
    void OnAwake() override;
    void RegistEvent() override;
    void RemoveEvent() override;
    /// The manager's listener on its event.
    DispathMethod::MethodDelgate Listener();

  private:
    void OnEvent(const std::any& payload);
    void Lift();
    void Restore();
};

}  // namespace zumzum
