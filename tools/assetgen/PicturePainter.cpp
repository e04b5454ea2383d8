#include "tools/assetgen/PicturePainter.h"

#include "tools/assetgen/LabelPainter.h"

namespace zumzum {
namespace {
// How much darker the bottom row of a shaded body is than its top row, in percent towards black.
constexpr int kShadeDepth = 35;
}  // namespace

PixelImage PicturePainter::Paint(const PictureRecipe& recipe, std::string_view label) {
    PixelImage picture(recipe.width, recipe.height, recipe.fill);
    if (recipe.shaded && recipe.height > 1)
        for (int row = 0; row < recipe.height; ++row)
            picture.Fill({0, row, recipe.width, 1},
                         recipe.fill.MixedWith({0, 0, 0, 255}, kShadeDepth * row / (recipe.height - 1)));
    const PixelRect whole{0, 0, recipe.width, recipe.height};
    picture.Frame(whole, recipe.borderWidth, recipe.border);
    LabelPainter::Paint(picture, label, whole.Inset(recipe.borderWidth));
    return picture;
}

}  // namespace zumzum
