#pragma once
// What actually makes the sound: the engine's audio sources start and stop voices here. Volumes are 0..1.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

/// One play of a clip on a backend; 0 is no voice. A backend never hands out the same id twice.
using AudioVoice = std::uint64_t;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    /// Starts `clip` from its beginning; a looping voice plays until stopped. 0 when it cannot play.
    virtual AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    /// Cuts a voice short; a voice that has ended (or 0) is ignored.
    virtual void Stop(AudioVoice voice) = 0;
    /// Changes a playing voice's volume; a voice that has ended is ignored.
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    /// Whether the voice is still sounding.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
};

}  // namespace engine
