#pragma once
// The shapes of tone the sound synthesizer makes.

namespace zumzum {

/// Noise is a random level held for each cycle, so its frequency sets how bright it sounds.
enum class Waveform { Square, Sine, Saw, Noise };

}  // namespace zumzum
