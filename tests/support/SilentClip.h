#pragma once
// Audio clips of an exact length for tests: silent 16-bit mono WAV at the synthesizer's rate.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/assetgen/SoundSynthesizer.h"
#include "tools/assetgen/WavEncoder.h"

namespace zumzum::test {

/// The WAV bytes of `seconds` of silence.
inline std::vector<std::uint8_t> SilentWav(double seconds) {
    const std::vector<std::int16_t> samples(
        static_cast<size_t>(std::llround(seconds * SoundSynthesizer::kSampleRate)));
    return WavEncoder::EncodeMono16(samples, SoundSynthesizer::kSampleRate);
}

/// A clip of `seconds` of silence.
inline std::shared_ptr<const engine::AudioClip> SilentClip(std::string name, double seconds) {
    return engine::AudioClip::FromWav(std::move(name), SilentWav(seconds));
}

}  // namespace zumzum::test
