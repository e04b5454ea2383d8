/*
 * Keeps the id of the last voice it started and asks the backend about it each time, so a sound
 * that ends by itself needs no notice here.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

// The voice is left at 0; sharing the id would let the copy's Stop cut the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), m_clip(other.m_clip), m_volume(other.m_volume), m_loop(other.m_loop) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails every ordered comparison, so it is handled before the clamp.
    m_volume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
    if (isPlaying()) AudioOutput::Main().backend().SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on '" + (gameObject() ? gameObject()->name() : std::string()) +
                     "' cannot play while disabled or inactive");
        return;
    }
    // The old voice is stopped before its id is overwritten, as a lost id could no longer be
    // stopped.
    Stop();
    if (m_clip) m_voice = AudioOutput::Main().backend().Play(m_clip, m_volume, m_loop);
}

void AudioSource::Stop() {
    if (isPlaying()) AudioOutput::Main().backend().Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::isPlaying() const {
    return m_voice != 0 && AudioOutput::Main().backend().IsPlaying(m_voice);
}

}  // namespace engine
