#pragma once
// How one placeholder picture is drawn: a body of one colour (optionally darkening towards the bottom), a
// border band inside its edge, and its name on a plate in the middle. A round picture is a disc with a rim
// on a transparent ground.
#include "tools/assetgen/Rgba.h"

namespace zumzum {

struct PictureRecipe {
    int width = 128;       ///< pixels
    int height = 128;      ///< pixels
    Rgba fill{};           ///< the body's colour (at the top, when shaded)
    Rgba border{};         ///< the colour of the band inside the edge
    int borderWidth = 4;   ///< pixels; wide bands keep nine-slice frames' corners clear of the label
    bool shaded = false;   ///< the body darkens evenly from the top row to the bottom row
    bool round = false;    ///< a disc as wide as the picture, the border its rim
    bool labelled = true;  ///< false: no name plate (a picture tinted by its owner, or too small to read)
};

}  // namespace zumzum
