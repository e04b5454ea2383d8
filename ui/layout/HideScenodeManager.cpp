#include "ui/layout/HideScenodeManager.h"

namespace zumzum {

void HideScenodeManager::DispathEvent(HideEvent m_event, bool isHide) {
    DispathMethod::dispathEvent(ToString(m_event), isHide);
}

void HideScenodeManager::RegistEvent() {
    if (m_Event == HideEvent::HideEnent_default || isregisterEvent) return;
    DispathMethod::registerEvent(ToString(m_Event), Listener());
    isregisterEvent = true;
}

void HideScenodeManager::RemoveEvent() {
    if (!isregisterEvent) return;
    DispathMethod::removeEvent(ToString(m_Event), Listener());
    isregisterEvent = false;
}

DispathMethod::MethodDelgate HideScenodeManager::Listener() {
    return DispathMethod::MethodDelgate::bind<&HideScenodeManager::OnEvent>(this);
}

void HideScenodeManager::OnEvent(const std::any& payload) {
    const bool show = std::any_cast<bool>(payload);
    for (const engine::Ref<engine::GameObject>& shown : m_List)
        if (engine::GameObject* go = shown.Get()) go->SetActive(show);
    for (const engine::Ref<engine::GameObject>& hidden : m_ListInversion)
        if (engine::GameObject* go = hidden.Get()) go->SetActive(!show);
}

}  // namespace zumzum
