/*
 * DispathEvent posts a bool under an event's name, and OnEvent in a manager listening to that name
 * applies it to both object lists.
 */
#include "ui/layout/HideScenodeManager.h"

#include "ui/layout/NamedEventSubscription.h"

namespace zumzum {

void HideScenodeManager::DispathEvent(HideEvent m_event, bool isHide) {
    DispathMethod::dispathEvent(ToString(m_event), isHide);
}

void HideScenodeManager::RegistEvent() {
    if (m_Event != HideEvent::HideEnent_default)
        SubscribeOnce(ToString(m_Event), Listener(), isregisterEvent);
}

void HideScenodeManager::RemoveEvent() {
    UnsubscribeOnce(ToString(m_Event), Listener(), isregisterEvent);
}

DispathMethod::MethodDelgate HideScenodeManager::Listener() {
    // Registration and removal both build their delegate here, so they name the same method and
    // object.
    return DispathMethod::MethodDelgate::bind<&HideScenodeManager::OnEvent>(this);
}

void HideScenodeManager::OnEvent(const std::any& payload) {
    const bool* show = PostedBool(payload, "HideScenodeManager", *this, ToString(m_Event));
    if (show == nullptr) return;
    for (const engine::Ref<engine::GameObject>& shown : m_List)
        if (engine::GameObject* go = shown.Get()) go->SetActive(*show);
    // This loop runs second, so an object in both lists ends with the opposite of the flag.
    for (const engine::Ref<engine::GameObject>& hidden : m_ListInversion)
        if (engine::GameObject* go = hidden.Get()) go->SetActive(!*show);
}

}  // namespace zumzum
