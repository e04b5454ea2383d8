/*
 * Hooks the component's empty click handler to its object's button at creation, and only in mode
 * OnClick; mode Show hooks nothing.
 */
#include "foundation/audio/PlayAudio.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace zumzum {

void PlayAudio::OnAwake() {
    if (m_mode != AudioPlayMode::OnClick) return;
    engine::Button* button = GetComponent<engine::Button>();
    if (button == nullptr) button = gameObject()->AddComponent<engine::Button>();
    button->onClick.push_back(engine::Callback<void()>::bind<&PlayAudio::OnClick>(this));
}

}  // namespace zumzum
