#pragma once
// Families of placeholder effects. A family fixes the character of a sound (a click, a zap, a bang); the
// name's hash picks the details within it, so sounds of one family still differ.
#include <cstdint>

#include "tools/assetgen/SoundRecipe.h"

namespace zumzum {

enum class SoundFamily { Blip, Impact, Laser, Explosion, PowerUp, Chime, Whoosh, Alarm, Thud };

class SoundPresets {
  public:
    static constexpr int kFamilyCount = 9;

    /// The family's recipe with details drawn from `hash` (which also seeds the noise).
    static SoundRecipe Make(SoundFamily family, std::uint32_t hash);
};

}  // namespace zumzum
