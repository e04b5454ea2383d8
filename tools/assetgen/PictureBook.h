#pragma once
// What every picture id shows and how large it is drawn: the id's family (currency, button, frame, bar,
// cell, equipment, scroll, skill, talent, symbol, piece, background) from its folder and its name, drawn by
// that family's recipe. Sizes are twice what the 540-pixel-wide window shows, which is the size the
// templates give in canvas units.
#include <functional>
#include <optional>
#include <string_view>

#include "tools/assetgen/Pen.h"
#include "tools/assetgen/Picture.h"

namespace zumzum {

struct PictureArt {
    int width = 128;   ///< pixels
    int height = 128;  ///< pixels
    /// Draws the picture over (0, 0) to (width, height).
    std::function<void(Pen&, double width, double height)> draw;
};

class PictureBook {
  public:
    /// The art of picture `id` held in the resource folder `folder`; nullopt for an id of no family.
    static std::optional<PictureArt> For(std::string_view folder, std::string_view id);
    /// The picture drawn from its art; empty (0 x 0) for an id of no family.
    static Picture Paint(std::string_view folder, std::string_view id);
};

}  // namespace zumzum
