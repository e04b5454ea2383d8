#include "tools/assetgen/PicturePainter.h"

#include "tools/assetgen/LabelPainter.h"

namespace zumzum {
namespace {
// How much darker the bottom row of a shaded body is than its top row, in percent towards black.
constexpr int kShadeDepth = 35;

// A disc filling the picture's width, the rim `borderWidth` wide; whole pixels, by their centres.
PixelImage PaintDisc(const PictureRecipe& recipe) {
    PixelImage picture(recipe.width, recipe.height);
    const float radius = static_cast<float>(recipe.width) / 2;
    const float inner = radius - static_cast<float>(recipe.borderWidth);
    for (int row = 0; row < recipe.height; ++row)
        for (int column = 0; column < recipe.width; ++column) {
            const float dx = static_cast<float>(column) + 0.5f - radius;
            const float dy = static_cast<float>(row) + 0.5f - static_cast<float>(recipe.height) / 2;
            const float distance2 = dx * dx + dy * dy;
            if (distance2 > radius * radius) continue;
            picture.Fill({column, row, 1, 1}, distance2 > inner * inner ? recipe.border : recipe.fill);
        }
    return picture;
}
}  // namespace

PixelImage PicturePainter::Paint(const PictureRecipe& recipe, std::string_view label) {
    if (recipe.round) return PaintDisc(recipe);
    PixelImage picture(recipe.width, recipe.height, recipe.fill);
    if (recipe.shaded && recipe.height > 1)
        for (int row = 0; row < recipe.height; ++row)
            picture.Fill({0, row, recipe.width, 1},
                         recipe.fill.MixedWith({0, 0, 0, 255}, kShadeDepth * row / (recipe.height - 1)));
    const PixelRect whole{0, 0, recipe.width, recipe.height};
    picture.Frame(whole, recipe.borderWidth, recipe.border);
    if (recipe.labelled) LabelPainter::Paint(picture, label, whole.Inset(recipe.borderWidth));
    return picture;
}

}  // namespace zumzum
