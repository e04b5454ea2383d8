#pragma once
// The layout of a PCM WAV file: sample format and where its sample data lies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;  ///< sample frames per second
    int bitsPerSample = 0;
    size_t dataOffset = 0;  ///< first byte of the sample data in the file
    size_t dataSize = 0;    ///< bytes of sample data

    /// Reads the RIFF chunks of an uncompressed 8- or 16-bit PCM file; nullopt with `error` set when the
    /// bytes are not one (truncated, another format, no samples).
    static std::optional<WavFormat> Parse(std::span<const std::uint8_t> bytes, std::string& error);

    /// Whole sample frames in the data (a trailing partial frame is ignored).
    int64_t Frames() const;
    /// Seconds of sound.
    float Seconds() const;
};

}  // namespace engine
