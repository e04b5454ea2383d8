#pragma once
// Destroys its own object when its configured event is posted on the string bus.
#include <any>

#include "foundation/core/MyVivent.h"
#include "foundation/events/DestoryEvent.h"

namespace zumzum {

class DestoryManager : public MyVivent {
  public:
    explicit DestoryManager(DestoryEvent event = DestoryEvent::none) : m_Event(event) {}
    /// A copy listens for the same event and starts unregistered.
    DestoryManager(const DestoryManager& other) : MyVivent(other), m_Event(other.m_Event) {}

    /// The event to wait for; none registers nothing.
    DestoryEvent m_Event;
    bool isregisterEvent = false;

    /// Listener: destroys this component's object; the payload is not read.
    void MyDestroy(const std::any& obj);
    /// Posts the member's name with no payload.
    static void DispathEvent(DestoryEvent m_event);

  protected:
    void RegistEvent() override;
    void RemoveEvent() override;
};

}  // namespace zumzum
