/*
 * Turns a family and a hash into a full recipe: Draw picks ranges and fixed values by family, and
 * numbers drawn from the hash place each detail inside its range. No other state is used, so the
 * same pair gives the same recipe. Each slot stands for one kind of detail, so a new detail can be
 * added without changing the others, provided that the existing slots keep their numbers.
 */
#include "tools/assetgen/SoundPresets.h"

#include "tools/assetgen/NameHash.h"

namespace zumzum {
namespace {
// Draw slots: each detail of a recipe reads its own slot of the hash.
enum Slot : std::uint32_t { kWave, kStart, kEnd, kLength, kShape, kDepth, kRate };

Waveform Either(std::uint32_t hash, Waveform a, Waveform b) {
    return NameHash::Fraction(hash, kWave) < 0.5f ? a : b;
}

// In the noise recipes the frequency sets how often the synthesizer takes a new random level, so a
// falling slide makes the hiss duller.
SoundRecipe Draw(SoundFamily family, std::uint32_t h) {
    auto between = [h](Slot slot, float low, float high) { return NameHash::Between(h, slot, low, high); };
    switch (family) {
        case SoundFamily::Blip: {
            // Drawn once because the end is a ratio of it: a start of 1000 ends at 700 with 0.7
            // and at 1100 with 1.1, so a click may fall or rise slightly.
            const float start = between(kStart, 600, 1600);
            return {.waveform = Either(h, Waveform::Square, Waveform::Sine),
                    .startFrequency = start,
                    .endFrequency = start * between(kEnd, 0.7f, 1.1f),
                    .duration = between(kLength, 0.04f, 0.1f),
                    .attack = 0.002f,
                    .decay = 0.04f,
                    .volume = 0.35f};
        }
        // The fall of 0.15 s can be longer than the sound, which may last just 0.08 s; the
        // synthesizer then limits the fall to the whole length.
        case SoundFamily::Impact:
            return {.waveform = Waveform::Noise,
                    .startFrequency = between(kStart, 1500, 4000),
                    .endFrequency = between(kEnd, 200, 600),
                    .duration = between(kLength, 0.08f, 0.2f),
                    .attack = 0.001f,
                    .decay = 0.15f,
                    .volume = 0.45f};
        case SoundFamily::Laser:
            return {.waveform = Either(h, Waveform::Saw, Waveform::Square),
                    .startFrequency = between(kStart, 1200, 2000),
                    .endFrequency = between(kEnd, 150, 400),
                    .duration = between(kLength, 0.15f, 0.35f),
                    .attack = 0.002f,
                    .decay = 0.2f,
                    .volume = 0.3f,
                    .vibratoDepth = between(kDepth, 0, 0.5f),
                    .vibratoRate = between(kRate, 20, 40)};
        // With a length of 0.5 to 0.9 s, the fall of 0.6 s takes up most or all of the sound.
        case SoundFamily::Explosion:
            return {.waveform = Waveform::Noise,
                    .startFrequency = between(kStart, 800, 1600),
                    .endFrequency = between(kEnd, 40, 100),
                    .duration = between(kLength, 0.5f, 0.9f),
                    .attack = 0.002f,
                    .decay = 0.6f,
                    .volume = 0.5f};
        case SoundFamily::PowerUp: {
            // The end follows from the start, so 400 with a ratio of 2 slides an octave up to 800,
            // and the arpeggio steps on top of that slide.
            const float start = between(kStart, 300, 600);
            // The chord reads a slot apart from the waveform's, so the one choice does not fix the
            // other.
            const bool major = NameHash::Fraction(h, kShape) < 0.5f;
            return {.waveform = Either(h, Waveform::Square, Waveform::Sine),
                    .startFrequency = start,
                    .endFrequency = start * between(kEnd, 1.5f, 2.5f),
                    .duration = between(kLength, 0.3f, 0.6f),
                    .attack = 0.005f,
                    .decay = 0.15f,
                    .volume = 0.3f,
                    .arpeggio = major ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 5, 9},
                    .arpeggioStep = 0.05f};
        }
        case SoundFamily::Chime: {
            // Start and end share one draw, so the pitch stays level and the arpeggio alone makes
            // the tune. Three steps of 0.05 s last 0.15 s, so in a 0.3 s chime they run twice.
            const float pitch = between(kStart, 800, 1400);
            return {.waveform = Waveform::Sine,
                    .startFrequency = pitch,
                    .endFrequency = pitch,
                    .duration = between(kLength, 0.3f, 0.5f),
                    .attack = 0.002f,
                    .decay = 0.25f,
                    .volume = 0.4f,
                    .arpeggio = NameHash::Fraction(h, kShape) < 0.5f ? std::vector<int>{0, 7, 12}
                                                                     : std::vector<int>{0, 4, 7, 12},
                    .arpeggioStep = between(kRate, 0.05f, 0.09f)};
        }
        case SoundFamily::Whoosh: {
            // Drawn once, since rise and fall each take half of it and meet in the middle: a
            // length of 0.4 s gives 0.2 s each.
            const float duration = between(kLength, 0.25f, 0.45f);
            return {.waveform = Waveform::Noise,
                    .startFrequency = between(kStart, 400, 800),
                    .endFrequency = between(kEnd, 2000, 4000),
                    .duration = duration,
                    .attack = duration / 2,
                    .decay = duration / 2,
                    .volume = 0.35f};
        }
        case SoundFamily::Alarm: {
            // The pitch has no slide here; the movement comes from the vibrato, 2 to 4 semitones
            // either side, 6 to 10 times a second.
            const float pitch = between(kStart, 440, 660);
            return {.waveform = Waveform::Square,
                    .startFrequency = pitch,
                    .endFrequency = pitch,
                    .duration = between(kLength, 0.8f, 1.2f),
                    .attack = 0.02f,
                    .decay = 0.3f,
                    .volume = 0.25f,
                    .vibratoDepth = between(kDepth, 2, 4),
                    .vibratoRate = between(kRate, 6, 10)};
        }
        // A low sine that drops further: from 200 to 50 Hz, for instance, is two octaves within at
        // most 0.2 s.
        case SoundFamily::Thud:
            return {.waveform = Waveform::Sine,
                    .startFrequency = between(kStart, 160, 220),
                    .endFrequency = between(kEnd, 50, 80),
                    .duration = between(kLength, 0.1f, 0.2f),
                    .attack = 0.002f,
                    .decay = 0.1f,
                    .volume = 0.6f};
    }
    // Reached for a value outside the enum, which then gets the defaults of SoundRecipe.
    return {};
}
}  // namespace

SoundRecipe SoundPresets::Make(SoundFamily family, std::uint32_t hash) {
    SoundRecipe recipe = Draw(family, hash);
    // Set here for all families alike, so noise effects with different hashes also start from
    // different seeds.
    recipe.seed = hash;
    return recipe;
}

}  // namespace zumzum
