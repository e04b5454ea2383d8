#pragma once
// A player of one clip at a time on a GameObject, through the engine's audio output. Sound runs on real
// time: pausing the game (time scale 0) does not pause it.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    /// A copy takes the clip, volume and loop flag, not what the original is playing.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    /// A different clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return m_volume; }
    /// Clamped to 0..1 (NaN is 0); a sound that is playing changes at once.
    void SetVolume(float volume);
    bool loop() const { return m_loop; }
    /// Applies from the next Play.
    void SetLoop(bool loop) { m_loop = loop; }

    /// Plays the clip from its start, cutting what this source was playing. Without a clip nothing plays;
    /// a disabled or inactive source refuses (logged).
    void Play();
    /// Cuts the sound short; nothing when silent.
    void Stop();
    /// Whether the last Play is still sounding (a loop sounds until stopped).
    bool isPlaying() const;

  protected:
    /// Disabling, deactivating or destroying the source silences it.
    void OnDisable() override { Stop(); }

  private:
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    AudioVoice m_voice = 0;
};

}  // namespace engine
