#pragma once
// A component that templates may put on a button or a panel to name a clip to play on a click or on
// showing. It is inert: it hooks itself to its button but plays nothing.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioPlayMode.h"
#include "foundation/audio/AudioType.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

class PlayAudio : public MyVivent {
  public:
    std::shared_ptr<const engine::AudioClip> m_clip;
    zumzum::AudioType AudioType = zumzum::AudioType::Sound;
    AudioPlayMode m_mode = AudioPlayMode::OnClick;
    float m_Volume = 1;
    bool m_loop = false;
    /// Seconds.
    float m_delay = 0;

    /// The click handler; plays nothing.
    void OnClick() {}
    /// Plays nothing.
    void OnPlay() {}

  protected:
    /// In mode OnClick: adds OnClick to the click handlers of the object's button, adding a button when the
    /// object has none.
    void OnAwake() override;
};

}  // namespace zumzum
