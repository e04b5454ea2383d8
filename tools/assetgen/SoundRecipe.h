#pragma once
// How one synthesized sound effect is made: a tone whose pitch slides from a start to an end frequency,
// shaped by a rise and a fall, optionally stepping through an arpeggio and wobbling with vibrato.
#include <cstdint>
#include <vector>

#include "tools/assetgen/Waveform.h"

namespace zumzum {

struct SoundRecipe {
    Waveform waveform = Waveform::Square;
    float startFrequency = 440;   ///< Hz at the start
    float endFrequency = 440;     ///< Hz at the end; the slide is even in pitch (exponential in Hz)
    float duration = 0.2f;        ///< seconds
    float attack = 0.005f;        ///< seconds of rise from silence
    float decay = 0.1f;           ///< seconds of fall to silence at the end (a squared curve)
    float volume = 0.5f;          ///< peak level, 0..1
    std::vector<int> arpeggio{};  ///< semitone offsets stepped through in turn; empty for none
    float arpeggioStep = 0.08f;   ///< seconds per arpeggio step
    float vibratoDepth = 0;       ///< semitones either side
    float vibratoRate = 0;        ///< wobbles per second
    std::uint32_t seed = 1;       ///< of the noise
};

}  // namespace zumzum
