#include "tools/assetgen/MusicLoops.h"

namespace zumzum {
namespace {
constexpr int R = MusicNote::kRest;
// Noise "pitches" of the drum voice: a low thump and a bright tick.
constexpr int kKick = -19, kHat = 48;

/// Notes of equal length.
std::vector<MusicNote> Run(std::initializer_list<int> pitches, float beats) {
    std::vector<MusicNote> notes;
    for (int pitch : pitches)
        notes.push_back({pitch, beats});
    return notes;
}

/// A quick minor arpeggio over A, F, G and E, with a driving bass and drums: 140 bpm, 16 beats.
MusicRecipe Battle() {
    MusicVoice lead{.waveform = Waveform::Square, .volume = 0.16f, .attack = 0.005f, .decay = 0.18f};
    lead.notes = Run({0,  3, 7, 3, 0,  3, 7, 10, 0,  3,  8, 3, 0, 3,  8,  12,
                      -2, 2, 5, 2, -2, 2, 5, 10, -5, -1, 2, 7, 2, -1, -5, R},
                     0.5f);
    MusicVoice bass{.waveform = Waveform::Saw, .volume = 0.2f, .attack = 0.005f, .decay = 0.3f};
    bass.notes = Run({-24, -12, -24, -12, -28, -16, -28, -16, -26, -14, -26, -14, -29, -17, -29, -17}, 1);
    MusicVoice drums{.waveform = Waveform::Noise, .volume = 0.22f, .attack = 0.001f, .decay = 0.2f};
    for (int beat = 0; beat < 16; ++beat) {
        drums.notes.push_back({kKick, 0.5f});
        drums.notes.push_back({kHat, 0.5f});
    }
    return {.tempo = 140, .seed = 0xBA771E, .voices = {lead, bass, drums}};
}

/// A calm major tune over C, Am, F and G: 96 bpm, 16 beats.
MusicRecipe Menu() {
    MusicVoice melody{.waveform = Waveform::Sine, .volume = 0.3f, .attack = 0.02f, .decay = 0.5f};
    melody.notes = Run({3, 7, 10, 7, 0, 3, 7, 3, -4, 0, 3, 0, -2, 2, 5, 10}, 1);
    MusicVoice harmony{.waveform = Waveform::Square, .volume = 0.06f, .attack = 0.05f, .decay = 0.6f};
    harmony.notes = Run({-5, -2, -9, -5, -9, -5, -12, -9, -12, -9, -16, -12, -10, -7, -14, -10}, 1);
    MusicVoice bass{.waveform = Waveform::Sine, .volume = 0.3f, .attack = 0.01f, .decay = 1.0f};
    bass.notes = Run({-21, -21, -24, -24, -28, -28, -26, -26}, 2);
    return {.tempo = 96, .seed = 0x3E2C, .voices = {melody, harmony, bass}};
}
}  // namespace

std::optional<MusicRecipe> MusicLoops::For(std::string_view id) {
    if (id == "BattleLoop") return Battle();
    if (id == "MenuMusic") return Menu();
    return std::nullopt;
}

}  // namespace zumzum
