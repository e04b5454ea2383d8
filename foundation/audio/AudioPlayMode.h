#pragma once
// When a PlayAudio component would play: on showing its object or on a click of its button.
#include <string_view>

namespace zumzum {

enum class AudioPlayMode {
    Show = 0,
    OnClick = 1,
};

/// The member's name; empty for a value outside the enum.
std::string_view ToString(AudioPlayMode mode);

}  // namespace zumzum
