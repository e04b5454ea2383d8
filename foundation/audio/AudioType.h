#pragma once
// Whether a catalogue clip is a sound effect or background music.
#include <string_view>

namespace zumzum {

enum class AudioType {
    Sound = 0,
    BGM = 1,
};

/// The member's name; empty for a value outside the enum.
std::string_view ToString(AudioType type);

}  // namespace zumzum
