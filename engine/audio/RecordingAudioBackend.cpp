/*
 * Simulates playback by giving each voice an end time and comparing it with the unscaled clock
 * when asked. Nothing runs when a voice ends: it simply stops counting as sounding, and its entry
 * stays until the next Play clears it out.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Frame times are float sums; a clip ends on the frame whose time reaches its length to within this.
constexpr double kEndTolerance = 1e-6;

// A 0.5 s clip started at 1.0 ends at 1.5, so a frame at 1.4999995 already counts as ended. A
// loop's infinite end time is never reached.
bool HasEnded(double endTime) {
    return Time::unscaledTimeAsDouble() >= endTime - kEndTolerance;
}
}  // namespace

AudioVoice RecordingAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                                       bool loop) {
    if (!clip) return 0;
    // Removes finished voices so the map does not grow with each sound played.
    ForgetEnded();
    const double now = Time::unscaledTimeAsDouble();
    const AudioVoice voice = m_nextVoice++;
    const Voice& state = m_voices[voice] = Voice{
        .clip = clip->name(),
        .endTime = loop ? std::numeric_limits<double>::infinity() : now + clip->length(),
        .volume = volume,
        .loop = loop,
    };
    Record(AudioEvent::Kind::Play, voice, state);
    return voice;
}

void RecordingAudioBackend::Stop(AudioVoice voice) {
    // A voice that has run out records no Stop event, so the log holds only stops that cut a
    // sound.
    if (!Sounding(voice)) return;
    // Recorded before the erase, because the event is filled from the voice's entry.
    Record(AudioEvent::Kind::Stop, voice, m_voices[voice]);
    m_voices.erase(voice);
}

void RecordingAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (!Sounding(voice)) return;
    Voice& state = m_voices[voice];
    state.volume = volume;
    Record(AudioEvent::Kind::Volume, voice, state);
}

bool RecordingAudioBackend::IsPlaying(AudioVoice voice) const {
    return Sounding(voice) != nullptr;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Sounding(AudioVoice voice) const {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return nullptr;
    return HasEnded(it->second.endTime) ? nullptr : &it->second;
}

void RecordingAudioBackend::Record(AudioEvent::Kind kind, AudioVoice voice, const Voice& state) {
    m_events.push_back({kind, voice, state.clip, state.volume, state.loop, Time::unscaledTimeAsDouble()});
}

void RecordingAudioBackend::ForgetEnded() {
    std::erase_if(m_voices, [](const auto& entry) { return HasEnded(entry.second.endTime); });
}

}  // namespace engine
