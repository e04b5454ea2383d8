#pragma once
// A music loop: voices of notes played together at one tempo. Every note fades out by its own end, so the
// loop joins without a click.
#include <cstdint>
#include <vector>

#include "tools/assetgen/Waveform.h"

namespace zumzum {

struct MusicNote {
    static constexpr int kRest = -1000;
    int pitch = 0;    ///< semitones from A4 (440 Hz); kRest for silence
    float beats = 1;  ///< length in beats
};

struct MusicVoice {
    Waveform waveform = Waveform::Square;
    float volume = 0.2f;   ///< peak level of each note
    float attack = 0.01f;  ///< seconds of rise of each note
    float decay = 0.2f;    ///< seconds of fall at the end of each note (at most the note's length)
    std::vector<MusicNote> notes{};
};

struct MusicRecipe {
    float tempo = 120;  ///< beats per minute
    std::uint32_t seed = 1;
    std::vector<MusicVoice> voices{};
};

}  // namespace zumzum
