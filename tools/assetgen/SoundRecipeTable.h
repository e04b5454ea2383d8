#pragma once
// The recipe behind every sound effect id. A few sounds heard all the time are written by hand; the rest
// take a family from a word in their name ("Explosion", "Heal", ...) or, failing that, from the name's
// hash, and their details from the hash.
#include <string_view>

#include "tools/assetgen/SoundPresets.h"
#include "tools/assetgen/SoundRecipe.h"

namespace zumzum {

class SoundRecipeTable {
  public:
    /// The effect recipe of `id`; the same id always gives the same recipe.
    static SoundRecipe EffectFor(std::string_view id);
    /// The family an id without a hand-written recipe is drawn from.
    static SoundFamily FamilyOf(std::string_view id);
};

}  // namespace zumzum
