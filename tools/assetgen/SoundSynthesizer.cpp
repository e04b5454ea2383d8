/*
 * Renders recipes into float samples and turns those into 16-bit numbers. AddTone is the core: it
 * runs one oscillator and its envelope over a span and adds the result to what is there. An effect
 * is a single such call on a silent buffer, while music makes one call per sounding note, each on
 * its own stretch of a shared buffer, so voices mix by addition. Sums may pass the range -1 to 1
 * until ToPcm16 clamps them.
 */
#include "tools/assetgen/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/NoiseGenerator.h"

namespace zumzum {
namespace {
double SemitoneRatio(double semitones) {
    return std::exp2(semitones / 12.0);
}

// Expects a phase from 0 up to but not including 1, which is one whole cycle. Noise ignores it and
// repeats the level that AddTone holds.
double Wave(Waveform waveform, double phase, float noiseLevel) {
    switch (waveform) {
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Noise:
            return noiseLevel;
    }
    return 0.0;
}

/// Level 0..1 at time t of a sound lasting `duration`: a straight rise over `attack`, a squared fall over
/// the last `decay` seconds (at most the whole sound).
double Envelope(double t, double duration, double attack, double decay) {
    decay = std::min(decay, duration);
    // An attack of zero starts at full level, and the first test keeps it out of the division.
    double level = attack > 0 && t < attack ? t / attack : 1.0;
    const double remaining = duration - t;
    if (decay > 0 && remaining < decay) {
        // With a decay of 0.2 s and 0.1 s left, fall is 0.5 and the level 0.25.
        const double fall = std::max(remaining, 0.0) / decay;
        level *= fall * fall;
    }
    return level;
}

/// Samples from the loop's start to the given beat; notes start on these so rounding never drifts.
size_t SampleAtBeat(double beat, double tempo) {
    // At 120 beats a minute and 22050 samples a second, beat 0.5 is 5512.5, rounded to 5513, and
    // beat 1 is still exactly 11025.
    return static_cast<size_t>(std::llround(beat * 60.0 / tempo * SoundSynthesizer::kSampleRate));
}

// A length below zero counts as none, just as Render skips such notes; the two must agree, or a
// note could end past the buffer.
double TotalBeats(const MusicRecipe& recipe) {
    double longest = 0;
    for (const MusicVoice& voice : recipe.voices) {
        double beats = 0;
        for (const MusicNote& note : voice.notes)
            beats += std::max(note.beats, 0.0f);
        longest = std::max(longest, beats);
    }
    return longest;
}
}  // namespace

// The length comes from the span, not from recipe.duration. Both frequencies must be above zero
// for the logarithm, which both Render methods see to.
void SoundSynthesizer::AddTone(const SoundRecipe& recipe, std::span<float> out) {
    const double duration = double(out.size()) / kSampleRate;
    // The slide in octaves: 800 to 200 Hz gives -2, so halfway through the pitch is 800 / 2 = 400
    // Hz.
    const double slide = std::log2(double(recipe.endFrequency) / recipe.startFrequency);
    NoiseGenerator noise(recipe.seed);
    float noiseLevel = noise.NextLevel();
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double frequency = recipe.startFrequency * std::exp2(slide * t / duration);
        if (!recipe.arpeggio.empty()) {
            const auto step = recipe.arpeggioStep > 0 ? static_cast<size_t>(t / recipe.arpeggioStep) : 0;
            frequency *= SemitoneRatio(recipe.arpeggio[step % recipe.arpeggio.size()]);
        }
        if (recipe.vibratoDepth != 0)
            frequency *= SemitoneRatio(recipe.vibratoDepth *
                                       std::sin(2.0 * std::numbers::pi * recipe.vibratoRate * t));
        const double level = Wave(recipe.waveform, phase, noiseLevel) *
                             Envelope(t, duration, recipe.attack, recipe.decay) * recipe.volume;
        out[i] += static_cast<float>(level);
        // Phase is summed sample by sample, since frequency * t would jump whenever the pitch
        // changes.
        phase += frequency / kSampleRate;
        if (phase >= 1.0) {
            // Taking off the floor also handles steps of more than one cycle. Noise gets a new
            // level once per wrap, so at 2205 Hz a level lasts about 10 samples.
            phase -= std::floor(phase);
            noiseLevel = noise.NextLevel();
        }
    }
}

std::vector<float> SoundSynthesizer::Render(const SoundRecipe& recipe) {
    // Written as a negated test so that NaN is turned away too.
    if (!(recipe.duration > 0 && recipe.startFrequency > 0 && recipe.endFrequency > 0)) return {};
    std::vector<float> samples(static_cast<size_t>(std::llround(double(recipe.duration) * kSampleRate)));
    AddTone(recipe, samples);
    return samples;
}

double SoundSynthesizer::Length(const MusicRecipe& recipe) {
    if (!(recipe.tempo > 0)) return 0;
    return double(SampleAtBeat(TotalBeats(recipe), recipe.tempo)) / kSampleRate;
}

std::vector<float> SoundSynthesizer::Render(const MusicRecipe& recipe) {
    if (!(recipe.tempo > 0)) return {};
    std::vector<float> samples(SampleAtBeat(TotalBeats(recipe), recipe.tempo));
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
        const MusicVoice& voice = recipe.voices[v];
        double beat = 0;
        for (size_t n = 0; n < voice.notes.size(); ++n) {
            const MusicNote& note = voice.notes[n];
            if (!(note.beats > 0)) continue;
            const size_t begin = SampleAtBeat(beat, recipe.tempo);
            // Moved on before the rest check, so a rest takes up its time in silence.
            beat += note.beats;
            if (note.pitch == MusicNote::kRest) continue;
            const float frequency = static_cast<float>(440.0 * SemitoneRatio(note.pitch));
            // The duration stays at its default, as AddTone goes by the span.
            const SoundRecipe tone{
                .waveform = voice.waveform,
                .startFrequency = frequency,
                .endFrequency = frequency,
                .attack = voice.attack,
                .decay = voice.decay,
                .volume = voice.volume,
                // Each note of each voice gets its own noise, still fixed by the loop's seed.
                .seed = recipe.seed + static_cast<std::uint32_t>(v * 7919 + n),
            };
            const size_t end = SampleAtBeat(beat, recipe.tempo);
            // One note's end is the next one's start, as both come from the same running beat, so
            // notes of a voice leave no gap and do not overlap.
            AddTone(tone, std::span<float>(samples).subspan(begin, end - begin));
        }
    }
    return samples;
}

std::vector<std::int16_t> SoundSynthesizer::ToPcm16(std::span<const float> levels) {
    std::vector<std::int16_t> samples(levels.size());
    std::transform(levels.begin(), levels.end(), samples.begin(), [](float level) {
        // Clamping comes before the cast because a louder sum would not fit in 16 bits. Full level
        // gives 32767 and 0.5 gives 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0f, 1.0f) * 32767.0f));
    });
    return samples;
}

}  // namespace zumzum
