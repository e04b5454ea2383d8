#pragma once
// The two music loops: four bars each, written out note by note.
#include <optional>
#include <string_view>

#include "tools/assetgen/MusicRecipe.h"

namespace zumzum {

class MusicLoops {
  public:
    /// The loop of a music id ("BattleLoop", "MenuMusic"); nullopt for any other id.
    static std::optional<MusicRecipe> For(std::string_view id);
};

}  // namespace zumzum
