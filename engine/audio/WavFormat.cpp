/*
 * Walks the chunks of a RIFF file until it has both a format and a data chunk, in either order,
 * and skips chunks with other tags. Sizes are checked before a chunk's body is read, since the
 * small read helpers do no bounds checks of their own.
 */
#include "engine/audio/WavFormat.h"

#include <string_view>

namespace engine {
namespace {
constexpr uint16_t kPcmFormat = 1;

// Little-endian: the bytes 44 AC 00 00 (hex) read as 44100. The caller makes sure that four bytes
// are there.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}
uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}
bool HasTag(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == tag;
}

/// Checks and reads the "fmt " chunk body into `format`; an error text, empty when it is usable.
std::string ReadFormatChunk(std::span<const uint8_t> body, WavFormat& format) {
    // The last field read starts at byte 14 and is two bytes long, hence 16.
    if (body.size() < 16) return "format chunk too short";
    const uint16_t code = ReadU16(body, 0);
    if (code != kPcmFormat) return "not uncompressed PCM (format " + std::to_string(code) + ")";
    format.channels = ReadU16(body, 2);
    const uint32_t rate = ReadU32(body, 4);
    const uint16_t blockAlign = ReadU16(body, 12);
    format.bitsPerSample = ReadU16(body, 14);
    if (format.channels < 1) return "no channels";
    if (rate == 0 || rate > 384000) return "sample rate " + std::to_string(rate) + " out of range";
    format.sampleRate = static_cast<int>(rate);
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return std::to_string(format.bitsPerSample) + "-bit samples are not supported";
    // One frame holds one sample per channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes. Frames()
    // works its frame size out from these two fields, so a file that states another size is
    // refused.
    if (blockAlign != format.channels * format.bitsPerSample / 8) return "inconsistent block size";
    return {};
}
}  // namespace

std::optional<WavFormat> WavFormat::Parse(std::span<const uint8_t> bytes, std::string& error) {
    error.clear();
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    // Chunk sizes are checked against the bytes at hand, not the RIFF size, which writers often get wrong.
    while (at + 8 <= bytes.size() && !(haveFormat && haveData)) {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap, while
        // adding a huge size to body could where size_t is 32 bits.
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) +
                    "' runs past the end of the file";
            return std::nullopt;
        }
        if (HasTag(bytes, at, "fmt ")) {
            error = ReadFormatChunk(bytes.subspan(body, size), format);
            if (!error.empty()) return std::nullopt;
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            format.dataOffset = body;
            format.dataSize = size;
            haveData = true;
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26. The padding may take the
        // position past the end, which just ends the loop.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat)
        error = "no format chunk";
    else if (!haveData)
        error = "no data chunk";
    else if (format.Frames() == 0)
        error = "no samples";
    if (!error.empty()) return std::nullopt;
    return format;
}

int64_t WavFormat::Frames() const {
    // A default-made format has a frame size of 0, so this guards the division. With 4-byte
    // frames, 10 bytes of data give 2 frames.
    const size_t frameBytes = size_t(channels) * size_t(bitsPerSample / 8);
    return frameBytes == 0 ? 0 : static_cast<int64_t>(dataSize / frameBytes);
}

float WavFormat::Seconds() const {
    // Divided in double and narrowed last, so large frame counts are not rounded to float first:
    // 44100 frames at 22050 per second give 2 seconds.
    return sampleRate == 0 ? 0.0f : static_cast<float>(double(Frames()) / sampleRate);
}

}  // namespace engine
