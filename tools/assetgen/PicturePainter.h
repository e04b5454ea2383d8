#pragma once
// Paints a placeholder picture from its recipe and, unless the recipe says otherwise, labels it with its
// name.
#include <string_view>

#include "tools/assetgen/PictureRecipe.h"
#include "tools/assetgen/PixelImage.h"

namespace zumzum {

class PicturePainter {
  public:
    /// The picture `recipe` describes, with `label` on a plate inside its border when it is labelled (a round
    /// picture never is).
    static PixelImage Paint(const PictureRecipe& recipe, std::string_view label);
};

}  // namespace zumzum
