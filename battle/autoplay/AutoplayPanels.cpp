#include "battle/autoplay/AutoplayPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelStageGuide.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The tutorial open on the overlay layer and not going away; null when none.
PanelStageGuide* OpenGuide() {
    engine::Transform* overlay = LayerControl::Overlay.Get();
    if (overlay == nullptr) return nullptr;
    for (int i = 0; i < overlay->childCount(); ++i) {
        engine::GameObject* child = overlay->GetChild(i)->gameObject();
        if (child->IsDestroyRequested() || !child->activeInHierarchy()) continue;
        if (auto* guide = child->GetComponent<PanelStageGuide>()) return guide;
    }
    return nullptr;
}

}  // namespace

bool AutoplayPanels::TapTutorial() {
    PanelStageGuide* guide = OpenGuide();
    if (guide == nullptr) return false;
    const engine::Vector2 at = guide->gameObject()->GetComponent<engine::RectTransform>()->WorldCenter();
    engine::Input::PushPointer(engine::PointerPhase::Down, at);
    engine::Input::PushPointer(engine::PointerPhase::Up, at);
    engine::Engine::Get().Tick(kFrameSeconds);
    return true;
}

std::optional<bool> AutoplayPanels::ShownResult() {
    const PanelResult* result = PanelResult::Open();
    return result == nullptr ? std::nullopt : result->isPass();
}

}  // namespace zumzum
