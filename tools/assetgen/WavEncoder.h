#pragma once
// Writes samples as a canonical 44-byte-header PCM WAV file.
#include <cstdint>
#include <span>
#include <vector>

namespace zumzum {

class WavEncoder {
  public:
    /// A 16-bit mono WAV file of `samples` at `sampleRate` frames per second.
    static std::vector<std::uint8_t> EncodeMono16(std::span<const std::int16_t> samples, int sampleRate);
};

}  // namespace zumzum
