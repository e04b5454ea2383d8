/*
 * Ties one bus listener to the component's registration hooks, so that a post of the configured
 * event destroys the object.
 */
#include "foundation/events/DestoryManager.h"

#include "engine/core/GameObject.h"
#include "foundation/events/DispathMethod.h"

namespace zumzum {

void DestoryManager::RegistEvent() {
    // The flag makes a repeated call harmless until RemoveEvent resets it.
    if (m_Event == DestoryEvent::none || isregisterEvent) return;
    DispathMethod::registerEvent(ToString(m_Event),
                                 DispathMethod::MethodDelgate::bind<&DestoryManager::MyDestroy>(this));
    isregisterEvent = true;
}

void DestoryManager::RemoveEvent() {
    if (m_Event == DestoryEvent::none) return;
    // Removal matches by name and equal listener, so m_Event must still hold the value it was
    // registered with.
    DispathMethod::removeEvent(ToString(m_Event),
                               DispathMethod::MethodDelgate::bind<&DestoryManager::MyDestroy>(this));
    isregisterEvent = false;
}

void DestoryManager::MyDestroy(const std::any&) {
    Destroy(gameObject());
}

void DestoryManager::DispathEvent(DestoryEvent m_event) {
    DispathMethod::dispathEvent(ToString(m_event));
}

}  // namespace zumzum
