#pragma once
// Renders recipes to mono samples at 22050 Hz. The same recipe always gives the same samples: the only
// randomness is the recipe's seeded noise.
#include <cstdint>
#include <span>
#include <vector>

#include "tools/assetgen/MusicRecipe.h"
#include "tools/assetgen/SoundRecipe.h"

namespace zumzum {

class SoundSynthesizer {
  public:
    static constexpr int kSampleRate = 22050;

    /// The effect's samples, levels in [-1, 1]; none when its duration or a frequency is not positive.
    static std::vector<float> Render(const SoundRecipe& recipe);
    /// The loop's samples: as long as its longest voice, each note started on its beat (notes without a
    /// positive length are skipped); none without a positive tempo.
    static std::vector<float> Render(const MusicRecipe& recipe);
    /// Seconds the loop lasts.
    static double Length(const MusicRecipe& recipe);
    /// Levels as 16-bit samples, clipped to [-1, 1].
    static std::vector<std::int16_t> ToPcm16(std::span<const float> levels);

  private:
    /// Adds the recipe's tone into `out`, stretched to exactly out.size() samples.
    static void AddTone(const SoundRecipe& recipe, std::span<float> out);
};

}  // namespace zumzum
