#pragma once
// A sound loaded from a WAV file: its name, format and length, and the file's bytes, which the audio backend
// decodes when it first plays the clip. Clips are shared, immutable assets.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/WavFormat.h"

namespace engine {

class AudioClip {
    struct Key {};

  public:
    AudioClip(Key, std::string name, WavFormat format, std::vector<std::uint8_t> wav);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// A clip from the bytes of an 8- or 16-bit PCM WAV file; null (logged with the name and the reason)
    /// when the bytes are not one.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::vector<std::uint8_t> wav);

    const std::string& name() const { return m_name; }
    /// Seconds of sound, from the sample data.
    float length() const { return m_format.Seconds(); }
    /// Sample frames per second.
    int frequency() const { return m_format.sampleRate; }
    int channels() const { return m_format.channels; }
    /// Sample frames.
    std::int64_t samples() const { return m_format.Frames(); }
    /// The whole WAV file, as loaded.
    std::span<const std::uint8_t> wavBytes() const { return m_wav; }
    /// Distinct for every clip made in the run; backends key what they decode on it.
    std::uint64_t serial() const { return m_serial; }

  private:
    std::string m_name;
    WavFormat m_format;
    std::vector<std::uint8_t> m_wav;
    std::uint64_t m_serial;
};

}  // namespace engine
