/*
 * Renders short recipes and measures the samples, instead of comparing them with stored audio.
 * Steady supplies a plain tone, the tests change the fields they are about, and Stretch cuts out
 * the time span in which one effect can be seen alone. MeasuredFrequency and Peak then reduce that
 * span to a number. The remaining tests cover the conversion to 16-bit samples and the noise
 * source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "tools/assetgen/NoiseGenerator.h"
#include "tools/assetgen/SoundSynthesizer.h"

namespace {

using zumzum::MusicNote;
using zumzum::MusicRecipe;
using zumzum::MusicVoice;
using zumzum::SoundRecipe;
using zumzum::SoundSynthesizer;
using zumzum::Waveform;

constexpr double kRate = SoundSynthesizer::kSampleRate;

/// Cycles per second in a stretch of samples, from its rising zero crossings.
double MeasuredFrequency(std::span<const float> samples) {
    // Whole crossings are counted, so the precision depends on the length: a 0.1 second stretch
    // resolves steps of 10 Hz, which is why short stretches get wider tolerances. An empty stretch
    // would divide zero by zero.
    int rising = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++rising;
    return rising / (samples.size() / kRate);
}

// Times are in seconds. The result is a view, so the vector must outlive it, and the span asked
// for must lie within the samples because subspan does not check.
std::span<const float> Stretch(const std::vector<float>& samples, double from, double to) {
    return std::span<const float>(samples).subspan(size_t(from * kRate), size_t((to - from) * kRate));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Without attack and decay the level stays constant, so just the pitch is left to measure.
SoundRecipe Steady(Waveform waveform, float frequency, float duration) {
    return {.waveform = waveform,
            .startFrequency = frequency,
            .endFrequency = frequency,
            .duration = duration,
            .attack = 0,
            .decay = 0};
}

TEST(SoundSynthesizerTest, PitchFollowsTheRecipe) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        const auto steady = SoundSynthesizer::Render(Steady(waveform, 440, 1));
        EXPECT_NEAR(MeasuredFrequency(Stretch(steady, 0.1, 0.9)), 440, 3);

        SoundRecipe slide = Steady(waveform, 1000, 1);
        // From 1000 to 250 Hz is two octaves, so half-way lies one octave down at 500, not at the
        // arithmetic mean of 625.
        slide.endFrequency = 250;
        const auto slid = SoundSynthesizer::Render(slide);
        // Even in pitch: half-way is the geometric mean, the end is the end frequency.
        EXPECT_NEAR(MeasuredFrequency(Stretch(slid, 0.45, 0.55)), 500, 15);
        // Over the last tenth the pitch falls from about 287 to 250 Hz, so the average is a little
        // above the end frequency.
        EXPECT_NEAR(MeasuredFrequency(Stretch(slid, 0.9, 1.0)), 265, 20);
    }
}

TEST(SoundSynthesizerTest, ArpeggioStepsAndVibratoWobbleThePitch) {
    SoundRecipe arpeggio = Steady(Waveform::Sine, 440, 0.6f);
    // The offsets are semitones: 12 doubles 440 to 880, and 7 gives about 659. The stretches below
    // stay 0.02 seconds clear of each step's edges, where two pitches would mix.
    arpeggio.arpeggio = {0, 12, 7};
    arpeggio.arpeggioStep = 0.2f;
    const auto stepped = SoundSynthesizer::Render(arpeggio);
    EXPECT_NEAR(MeasuredFrequency(Stretch(stepped, 0.02, 0.18)), 440, 10);
    EXPECT_NEAR(MeasuredFrequency(Stretch(stepped, 0.22, 0.38)), 880, 15);
    EXPECT_NEAR(MeasuredFrequency(Stretch(stepped, 0.42, 0.58)), 440 * std::exp2(7 / 12.0), 15);

    SoundRecipe vibrato = Steady(Waveform::Sine, 440, 1);
    vibrato.vibratoDepth = 2;
    // One cycle lasts half a second, so the extremes fall at 0.125 and 0.375 seconds, the middles
    // of the two stretches below. Two semitones reach about 494 and 392 Hz.
    vibrato.vibratoRate = 2;  // highest a quarter-cycle in, lowest three quarters in
    const auto wobbled = SoundSynthesizer::Render(vibrato);
    EXPECT_GT(MeasuredFrequency(Stretch(wobbled, 0.05, 0.20)), 470);
    EXPECT_LT(MeasuredFrequency(Stretch(wobbled, 0.30, 0.45)), 415);
}

TEST(SoundSynthesizerTest, TheEnvelopeRisesHoldsAndFallsToSilence) {
    SoundRecipe recipe = Steady(Waveform::Square, 200, 1);
    recipe.attack = 0.1f;
    recipe.decay = 0.2f;
    recipe.volume = 0.5f;
    const auto samples = SoundSynthesizer::Render(recipe);
    ASSERT_EQ(samples.size(), 22050u);
    // A square wave sits at its envelope's level on every sample.
    auto level = [&samples](double t) { return std::abs(samples[size_t(t * kRate)]); };
    EXPECT_EQ(level(0), 0.0f);
    // Half-way through the 0.1 second attack the level is half of the volume 0.5.
    EXPECT_NEAR(level(0.05), 0.25, 1e-3);
    EXPECT_FLOAT_EQ(Peak(Stretch(samples, 0.1, 0.8)), 0.5f);
    // The fall takes the last 0.2 seconds, from 0.8 to 1.0, so 0.9 is its middle.
    EXPECT_NEAR(level(0.9), 0.5 * 0.25, 1e-3);  // squared fall: half-way down is a quarter
    EXPECT_LT(Peak(Stretch(samples, 0.995, 1.0)), 0.001);
}

TEST(SoundSynthesizerTest, NoiseIsFixedByItsSeed) {
    SoundRecipe recipe = Steady(Waveform::Noise, 4000, 0.2f);
    recipe.seed = 7;
    const auto first = SoundSynthesizer::Render(recipe);
    EXPECT_EQ(SoundSynthesizer::Render(recipe), first);
    recipe.seed = 8;
    EXPECT_NE(SoundSynthesizer::Render(recipe), first);
    EXPECT_GT(Peak(first), 0.3f);
}

TEST(SoundSynthesizerTest, RecipesThatCannotSoundGiveNoSamples) {
    const SoundRecipe base = Steady(Waveform::Sine, 440, 0.5f);
    // The unary plus turns the lambdas into plain function pointers, giving the list one common
    // type. Each one spoils a single field of an otherwise good recipe.
    for (auto spoil :
         {+[](SoundRecipe& r) { r.duration = 0; }, +[](SoundRecipe& r) { r.duration = NAN; },
          +[](SoundRecipe& r) { r.startFrequency = 0; }, +[](SoundRecipe& r) { r.endFrequency = -5; }}) {
        SoundRecipe recipe = base;
        spoil(recipe);
        EXPECT_TRUE(SoundSynthesizer::Render(recipe).empty());
    }
}

TEST(SoundSynthesizerTest, MusicPlacesNotesOnTheirBeatsAndEndsSilentForTheLoop) {
    MusicVoice melody{.waveform = Waveform::Sine, .volume = 0.5f, .attack = 0.01f, .decay = 0.05f};
    // At tempo 120 a beat lasts 0.5 seconds, and 1 + 1 + 2 beats make the 2 seconds expected
    // below.
    melody.notes = {{0, 1}, {MusicNote::kRest, 1}, {12, 2}};
    MusicVoice shortVoice{.waveform = Waveform::Square, .volume = 0.1f};
    shortVoice.notes = {{-12, 0}, {-12, -1}, {-12, 1}};  // notes without length are skipped
    const MusicRecipe recipe{.tempo = 120, .voices = {melody, shortVoice}};
    EXPECT_DOUBLE_EQ(SoundSynthesizer::Length(recipe), 2.0);  // four half-second beats
    const auto samples = SoundSynthesizer::Render(recipe);
    ASSERT_EQ(samples.size(), 44100u);
    // The melody alone peaks at 0.5, so a higher peak proves that the second voice is added to it.
    // That voice's skipped notes take up no time, or its one real note would start later.
    EXPECT_GT(Peak(Stretch(samples, 0.1, 0.4)), 0.5f);  // both voices in the first beat
    EXPECT_EQ(Peak(Stretch(samples, 0.5, 1.0)), 0.0f);  // the rest; the second voice has ended
    EXPECT_NEAR(MeasuredFrequency(Stretch(samples, 1.1, 1.9)), 880, 15);
    EXPECT_NEAR(Peak(Stretch(samples, 1.1, 1.9)), 0.5, 0.01);
    EXPECT_LT(Peak(Stretch(samples, 1.995, 2.0)), 0.01);
}

TEST(SoundSynthesizerTest, LevelsBecomeClippedSixteenBitSamples) {
    const std::vector<float> levels = {0, 1, -1, 0.5f, 2, -3};
    // Full scale is 32767 in both directions, so -1 never becomes -32768. A level of 0.5 gives
    // 16383.5 and is rounded to 16384, and levels beyond 1 are clipped rather than wrapped.
    EXPECT_EQ(SoundSynthesizer::ToPcm16(levels),
              (std::vector<std::int16_t>{0, 32767, -32767, 16384, 32767, -32767}));
}

TEST(NoiseGeneratorTest, SeedsGiveRepeatableLevelsWithinRange) {
    zumzum::NoiseGenerator a(42), b(42), zero(0);
    // Each starts at the opposite end of the range, so the first level replaces both.
    float lowest = 1, highest = -1;
    for (int i = 0; i < 10000; ++i) {
        const float level = a.NextLevel();
        ASSERT_EQ(level, b.NextLevel());
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    // Staying within the range is not enough: the levels must also come close to both ends.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_NE(zero.NextBits(), 0u);  // a zero seed would stick at zero
}

}  // namespace
