#pragma once
// The silent backend of headless runs and tests: a voice plays for its clip's length in unscaled time (the
// time scale does not slow sound), a looping voice until stopped, and every start, stop and volume change
// is recorded.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    AudioVoice voice = 0;
    std::string clip;   ///< the clip's name
    float volume = 0;   ///< the voice's volume after the event
    bool loop = false;  ///< whether the voice loops
    double time = 0;    ///< unscaled seconds when it happened
};

class RecordingAudioBackend final : public AudioBackend {
  public:
    AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;

    /// Everything that happened, oldest first.
    const std::vector<AudioEvent>& events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }

  private:
    struct Voice {
        std::string clip;
        double endTime = 0;  ///< unscaled seconds; infinite for a loop
        float volume = 0;
        bool loop = false;
    };
    /// The voice when it is still sounding, else null.
    const Voice* Sounding(AudioVoice voice) const;
    void Record(AudioEvent::Kind kind, AudioVoice voice, const Voice& state);
    void ForgetEnded();

    std::unordered_map<AudioVoice, Voice> m_voices;
    std::vector<AudioEvent> m_events;
    AudioVoice m_nextVoice = 1;
};

}  // namespace engine
