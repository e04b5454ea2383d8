/*
 * Send posts a bool under an event's name, and OnEvent in a listening manager turns it into Lift
 * or Restore. Both work on m_canvas, and isBase, settled in OnAwake, decides whether Restore
 * resets that canvas or removes it.
 */
#include "ui/layout/LayerEventManager.h"

#include "ui/layout/NamedEventSubscription.h"

#include "engine/core/GameObject.h"

namespace zumzum {

void LayerEventManager::Send(LayerEvent m_event, bool isHide) {
    DispathMethod::dispathEvent(ToString(m_event), isHide);
}

void LayerEventManager::OnAwake() {
    m_canvas = GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = m_canvas.Get()) {
        isBase = true;
        // Restore writes these values back, so they are read before a lift changes them: with
        // OrderLayer 2, a canvas of order 5 goes to 2 and returns to 5.
        BaseOrderLayer = canvas->sortingOrder();
        BaseOverrideSorting = canvas->overrideSorting();
    }
}

void LayerEventManager::RegistEvent() {
    if (m_Event != LayerEvent::EventDef) SubscribeOnce(ToString(m_Event), Listener(), isregisterEvent);
}

void LayerEventManager::RemoveEvent() {
    UnsubscribeOnce(ToString(m_Event), Listener(), isregisterEvent);
}

DispathMethod::MethodDelgate LayerEventManager::Listener() {
    return DispathMethod::MethodDelgate::bind<&LayerEventManager::OnEvent>(this);
}

void LayerEventManager::OnEvent(const std::any& payload) {
    const bool* lift = PostedBool(payload, "LayerEventManager", *this, ToString(m_Event));
    if (lift == nullptr) return;
    if (*lift)
        Lift();
    else
        Restore();
}

void LayerEventManager::Lift() {
    engine::Canvas* canvas = m_canvas.Get();
    // A canvas removed on an earlier restore may still be waiting for the end-of-frame flush.
    if (canvas == nullptr || canvas->IsDestroyRequested()) {
        canvas = gameObject()->AddComponent<engine::Canvas>();
        m_canvas = canvas;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(OrderLayer);
}

void LayerEventManager::Restore() {
    engine::Canvas* canvas = m_canvas.Get();
    // A false that comes before a true ends here when the object had no canvas of its own.
    if (canvas == nullptr) return;
    if (isBase) {
        canvas->SetSortingOrder(BaseOrderLayer);
        canvas->SetOverrideSorting(BaseOverrideSorting);
    } else {
        Destroy(canvas);
        // Dropping the reference makes the next Lift add a new canvas.
        m_canvas = nullptr;
    }
}

}  // namespace zumzum
