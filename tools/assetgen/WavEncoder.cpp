/*
 * Builds the whole file in memory: EncodeMono16 sends the header fields and then the samples
 * through a ByteWriter, which appends them to the result in call order.
 */
#include "tools/assetgen/WavEncoder.h"

#include <string_view>

namespace zumzum {
namespace {
class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    void Tag(std::string_view tag) {
        for (char c : tag)
            m_out.push_back(static_cast<std::uint8_t>(c));
    }
    // The low byte goes first, as WAV requires, and shifting gives that order whatever the byte
    // order of the machine.
    void U16(std::uint16_t value) {
        m_out.push_back(static_cast<std::uint8_t>(value));
        m_out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }

  private:
    std::vector<std::uint8_t>& m_out;
};
}  // namespace

std::vector<std::uint8_t> WavEncoder::EncodeMono16(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1, kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataSize);
    ByteWriter out(wav);
    out.Tag("RIFF");
    // This size counts what follows it, so the 44-byte header adds 44 - 8 = 36. For 100 samples
    // the data takes 200 bytes, this field holds 236 and the file has 244.
    out.U32(36 + dataSize);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(1);  // uncompressed PCM
    out.U16(kChannels);
    out.U32(static_cast<std::uint32_t>(sampleRate));
    out.U32(static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample);
    out.U16(kChannels * kBytesPerSample);
    out.U16(8 * kBytesPerSample);
    out.Tag("data");
    out.U32(dataSize);
    for (std::int16_t sample : samples)
        out.U16(static_cast<std::uint16_t>(sample));
    return wav;
}

}  // namespace zumzum
