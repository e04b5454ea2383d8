#pragma once
// Engine colours as SDL's bytes; the grey look keeps only the luminance.
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

inline Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Mathf::Clamp01(channel) * 255 + 0.5f);
}

inline SDL_Color ToSdlColor(Color color, bool grey) {
    if (grey) color.r = color.g = color.b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace engine
