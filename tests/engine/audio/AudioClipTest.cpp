/*
 * Parses WAV bytes into clips and checks the lengths and the refusals. Most tests start from a
 * valid silent file made by the support encoder and overwrite header fields at fixed offsets, so
 * that one property differs at a time. FromWav then gives either a clip whose frame count follows
 * from the header and the data size, or null with a single error line that names the clip and the
 * reason.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"
#include "support/SilentClip.h"

namespace {

using engine::AudioClip;
using Bytes = std::vector<std::uint8_t>;

// Offsets in the canonical 44-byte header the encoder writes.
constexpr size_t kFormatCode = 20, kChannels = 22, kBlockAlign = 32, kBits = 34, kDataTag = 36,
                 kDataSize = 40;

// WAV numbers are little-endian, so the low byte goes first. Nothing checks the range: both `at`
// and `at + 1` must lie inside the bytes.
void PutU16(Bytes& bytes, size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

TEST(AudioClipTest, LengthComesFromTheSampleData) {
    // At 22050 Hz these are 0.5 s, 0.2 s, 4 s and the shortest clip that is not empty.
    for (int frames : {11025, 4410, 88200, 1}) {
        SCOPED_TRACE(frames);
        const auto clip = zumzum::test::SilentClip("Tone", frames / 22050.0);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "Tone");
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->samples(), frames);
        EXPECT_FLOAT_EQ(clip->length(), frames / 22050.0f);
        // A 44-byte header plus two bytes for each 16-bit mono sample: 11025 frames give 22094
        // bytes.
        EXPECT_EQ(clip->wavBytes().size(), 44 + 2 * clip->samples());
    }
}

TEST(AudioClipTest, ChunksItDoesNotUseAreSkippedPaddingIncluded) {
    Bytes wav = zumzum::test::SilentWav(0.5);
    // An odd-sized "LIST" chunk and its pad byte between the format and the data.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // The chunk states a size of 3 but takes 4 bytes of content, as RIFF pads odd sizes. A parser
    // that forgot the pad would look for "data" one byte too early.
    wav.insert(wav.begin() + kDataTag, list.begin(), list.end());
    const auto clip = AudioClip::FromWav("Listed", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(AudioClipTest, EightBitStereoCountsFramesNotBytes) {
    Bytes wav = zumzum::test::SilentWav(0.5);  // 22050 bytes of data
    // Two channels of 8 bits make a frame of 2 bytes, so 22050 bytes hold 11025 frames. At the
    // unchanged rate that is still 0.5 s.
    PutU16(wav, kChannels, 2);
    PutU16(wav, kBlockAlign, 2);
    PutU16(wav, kBits, 8);
    const auto clip = AudioClip::FromWav("Stereo", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(AudioClipTest, MalformedBytesAreRefusedWithTheReasonLogged) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    // The huge size sets the upper half of a 32-bit field, giving at least 0xFFFF0000, which could
    // wrap if added to an offset in 32 bits. "24-bit" and "no channels" also make the block size
    // of 2 wrong, so those reasons must be found before the block size is judged.
    const std::vector<Case> cases = {
        {"too short", [](Bytes& b) { b.resize(5); }, "not a RIFF/WAVE file"},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, "not a RIFF/WAVE file"},
        {"truncated data", [](Bytes& b) { b.resize(b.size() - 1); }, "'data' runs past the end"},
        {"huge data size", [](Bytes& b) { PutU16(b, kDataSize + 2, 0xFFFF); }, "'data' runs past the end"},
        {"float samples", [](Bytes& b) { PutU16(b, kFormatCode, 3); }, "not uncompressed PCM (format 3)"},
        {"24-bit", [](Bytes& b) { PutU16(b, kBits, 24); }, "24-bit samples are not supported"},
        {"no channels", [](Bytes& b) { PutU16(b, kChannels, 0); }, "no channels"},
        {"block size", [](Bytes& b) { PutU16(b, kBlockAlign, 4); }, "inconsistent block size"},
        {"no data chunk", [](Bytes& b) { b[kDataTag] = 'j'; }, "no data chunk"},
        {"no samples", [](Bytes& b) { b = zumzum::test::SilentWav(0); }, "no samples"},
        {"no format chunk", [](Bytes& b) { b[12] = 'j'; }, "no format chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes wav = zumzum::test::SilentWav(0.1);
        c.spoil(wav);
        zumzum::test::LogCapture log;
        EXPECT_EQ(AudioClip::FromWav("Spoiled", wav), nullptr);
        // One fault gives one line, and the assertion guards the reads of `lines[0]` below.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains("'Spoiled'")) << log.lines[0].text;
        EXPECT_TRUE(log.Contains(c.reason)) << log.lines[0].text;
    }
}

TEST(AudioClipTest, EveryClipHasItsOwnSerial) {
    // Name and content are equal, so only the serial can tell these two clips apart.
    const auto a = zumzum::test::SilentClip("Same", 0.1);
    const auto b = zumzum::test::SilentClip("Same", 0.1);
    EXPECT_NE(a->serial(), b->serial());
}

}  // namespace
