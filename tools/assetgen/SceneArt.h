#pragma once
// Full-screen pictures: a landscape per chapter background (sky, hills, ground and a few shapes of the
// place), the menu backdrops and the logo. Soft and low in contrast, so the pieces and panels drawn over
// them stand out.
#include <string_view>

#include "tools/assetgen/Pen.h"

namespace zumzum::scenes {

/// The background of picture `id`; ids without a theme of their own get the meadow. The loading
/// screen's carries the logo's emblem (without its ribbon) in its upper part.
void Background(Pen& pen, std::string_view id, double width, double height);
/// The game's emblem: a ball bouncing between stars, over a ribbon (when `ribbon`) that the interface may
/// write the game's name on; the picture itself has no words.
void Logo(Pen& pen, double width, double height, bool ribbon);

}  // namespace zumzum::scenes
