#pragma once
// One entry of the sound catalogue: a clip under a key with how it would be played.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioType.h"

namespace zumzum {

class MyAudioClip {
  public:
    std::string m_key;
    std::shared_ptr<const engine::AudioClip> m_clip;
    zumzum::AudioType AudioType = zumzum::AudioType::Sound;
    float m_Volume = 1;
    bool m_loop = false;
    /// Seconds.
    float m_delay = 0;
};

}  // namespace zumzum
