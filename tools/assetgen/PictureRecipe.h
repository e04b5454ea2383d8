#pragma once
// How one placeholder picture is drawn: a body of one colour (optionally darkening towards the bottom), a
// border band inside its edge, and its name on a plate in the middle.
#include "tools/assetgen/Rgba.h"

namespace zumzum {

struct PictureRecipe {
    int width = 128;      ///< pixels
    int height = 128;     ///< pixels
    Rgba fill{};          ///< the body's colour (at the top, when shaded)
    Rgba border{};        ///< the colour of the band inside the edge
    int borderWidth = 4;  ///< pixels; wide bands keep nine-slice frames' corners clear of the label
    bool shaded = false;  ///< the body darkens evenly from the top row to the bottom row
};

}  // namespace zumzum
