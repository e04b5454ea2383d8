/*
 * Renders the sounds to WAV bytes and checks the header, the loudness, the loop joins and the
 * files written to disk. The suite renders each id once into the shared wavs, and the tests read
 * entry i as the sound of kSoundIds[i], so that order must not change. The byte helpers decode the
 * header by hand, which keeps these checks independent of the engine's own loader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/FileBytes.h"
#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "tools/assetgen/SoundExporter.h"
#include "tools/assetgen/SoundIds.h"

namespace {

using zumzum::kSoundIds;
using zumzum::SoundExporter;
using Bytes = std::vector<std::uint8_t>;

// Reads a little-endian number: bytes 0x22, 0x56, 0, 0 give 22050. The top byte is widened to
// unsigned first, since shifting it as an int could run into the sign bit. There is no bounds
// check, so the caller must know that four bytes are there.
std::uint32_t U32At(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t U16At(const Bytes& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string TagAt(const Bytes& b, size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

// The 16-bit samples after the 44-byte header.
std::vector<int> SamplesOf(const Bytes& wav) {
    std::vector<int> samples;
    // The condition needs two bytes to be left, so an odd trailing byte is ignored. The cast to
    // int16_t restores the sign: 0xFFFF becomes -1.
    for (size_t at = 44; at + 1 < wav.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(U16At(wav, at)));
    return samples;
}

bool IsMusic(std::string_view id) {
    return id == "BattleLoop" || id == "MenuMusic";
}

class SoundExporterTest : public ::testing::Test {
  protected:
    // Rendering once for the suite spares each test the work; tests must treat the result as
    // read-only because they share it.
    static void SetUpTestSuite() {
        for (std::string_view id : kSoundIds)
            wavs.push_back(SoundExporter::WavFor(id));
    }
    // The vector is static and would otherwise keep its bytes until the program ends.
    static void TearDownTestSuite() { wavs.clear(); }
    static inline std::vector<Bytes> wavs;
};

TEST_F(SoundExporterTest, EverySoundIsTheSameOnEveryRun) {
    // A fresh render is compared with the one from the suite's set-up, so state carried over
    // between renders would show.
    for (size_t i = 0; i < kSoundIds.size(); ++i)
        EXPECT_EQ(SoundExporter::WavFor(kSoundIds[i]), wavs[i]) << kSoundIds[i];
}

TEST_F(SoundExporterTest, EverySoundIsSixteenBitMonoAt22050Hz) {
    for (size_t i = 0; i < kSoundIds.size(); ++i) {
        SCOPED_TRACE(std::string(kSoundIds[i]));
        const Bytes& wav = wavs[i];
        // Fatal, because the reads below go up to byte 43 without checking the size.
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(TagAt(wav, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes in all.
        EXPECT_EQ(U32At(wav, 4), wav.size() - 8);
        EXPECT_EQ(TagAt(wav, 8), "WAVE");
        EXPECT_EQ(TagAt(wav, 12), "fmt ");
        EXPECT_EQ(U32At(wav, 16), 16u);
        EXPECT_EQ(U16At(wav, 20), 1);  // PCM
        EXPECT_EQ(U16At(wav, 22), 1);  // mono
        EXPECT_EQ(U32At(wav, 24), 22050u);
        EXPECT_EQ(U32At(wav, 28), 44100u);  // bytes per second
        // One frame is one 16-bit sample, hence 2 bytes, and 22050 frames of 2 bytes make the
        // 44100 above.
        EXPECT_EQ(U16At(wav, 32), 2);
        EXPECT_EQ(U16At(wav, 34), 16);
        EXPECT_EQ(TagAt(wav, 36), "data");
        EXPECT_EQ(U32At(wav, 40), wav.size() - 44);
        EXPECT_NE(engine::AudioClip::FromWav(std::string(kSoundIds[i]), wav), nullptr);
    }
}

TEST_F(SoundExporterTest, MusicLoopsAreLongEffectsAreShortAndNoTwoSoundsAlike) {
    // Compared as text: GCC 12 at -O3 misreads the bound of the byte vectors' three-way comparison.
    std::set<std::string> distinct;
    for (size_t i = 0; i < kSoundIds.size(); ++i) {
        SCOPED_TRACE(std::string(kSoundIds[i]));
        const auto clip = engine::AudioClip::FromWav(std::string(kSoundIds[i]), wavs[i]);
        ASSERT_NE(clip, nullptr);
        if (IsMusic(kSoundIds[i]))
            EXPECT_GT(clip->length(), 4.0f);
        else
            EXPECT_LE(clip->length(), 1.5f);
        // The insert reports false when the same bytes are already in the set.
        EXPECT_TRUE(distinct.insert(std::string(wavs[i].begin(), wavs[i].end())).second)
            << "same bytes as an earlier sound";
    }
}

TEST_F(SoundExporterTest, EverySoundIsAudible) {
    // Pins the number of sounds, so adding or removing an id means changing this figure too.
    ASSERT_EQ(kSoundIds.size(), 108u);
    for (size_t i = 0; i < kSoundIds.size(); ++i) {
        const std::vector<int> samples = SamplesOf(wavs[i]);
        ASSERT_FALSE(samples.empty()) << kSoundIds[i];
        int peak = 0;
        double energy = 0;
        for (int sample : samples) {
            peak = std::max(peak, std::abs(sample));
            // The sum is kept as a double because squares of loud samples would soon overflow an
            // int.
            energy += static_cast<double>(sample) * sample;
        }
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        // The peak catches a sound that is too quiet, the mean level one that has a single click
        // and little else. The integer bounds are 4095 and 327.
        EXPECT_GT(peak, 32767 / 8) << kSoundIds[i] << " peaks below -18 dB";
        EXPECT_GT(rms, 32767 / 100) << kSoundIds[i] << " is mostly silence";
    }
}

// A loop clicks where its end jumps to its start; the wrap must be no larger a step than the music takes.
TEST_F(SoundExporterTest, MusicLoopsJoinWithoutAClick) {
    for (size_t i = 0; i < kSoundIds.size(); ++i) {
        if (!IsMusic(kSoundIds[i])) continue;
        const std::vector<int> samples = SamplesOf(wavs[i]);
        ASSERT_GT(samples.size(), 1000u);
        int largestStep = 0;
        for (size_t at = 1; at < samples.size(); ++at)
            largestStep = std::max(largestStep, std::abs(samples[at] - samples[at - 1]));
        const int wrap = std::abs(samples.front() - samples.back());
        // Two limits on the wrap: an absolute one of 655, and the largest step within the piece,
        // so a very smooth loop is held to a stricter bound.
        EXPECT_LE(wrap, 32767 / 50) << kSoundIds[i];
        EXPECT_LE(wrap, largestStep) << kSoundIds[i];
    }
}

TEST_F(SoundExporterTest, WriteAllWritesOneFilePerIdAndNothingElse) {
    zumzum::test::ScratchFolder scratch;
    const auto folder = scratch.Path() / "sounds";
    ASSERT_TRUE(SoundExporter::WriteAll(folder));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".wav") << entry.path();
    }
    // The count together with the reads by name below shows that no further file was written.
    EXPECT_EQ(files, kSoundIds.size());
    for (size_t i = 0; i < kSoundIds.size(); ++i)
        EXPECT_EQ(engine::FileBytes::Read(folder / (std::string(kSoundIds[i]) + ".wav")), wavs[i])
            << kSoundIds[i];
}

TEST_F(SoundExporterTest, WriteAllFailsLoudlyWhereNoFolderCanBe) {
    zumzum::test::ScratchFolder scratch;
    const auto blocker = scratch.Path() / "taken";
    // The temporary stream closes at the end of this statement, so the file exists before the
    // export runs. A folder cannot be created beneath a plain file.
    std::ofstream(blocker) << "a file, not a folder";
    zumzum::test::LogCapture log;
    EXPECT_FALSE(SoundExporter::WriteAll(blocker / "sounds"));
    EXPECT_TRUE(log.Contains("taken")) << (log.lines.empty() ? "" : log.lines[0].text);
}

}  // namespace
