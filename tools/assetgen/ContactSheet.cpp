/*
 * Paints every listed picture, packs them at half size and draws them onto one page. The sizes are
 * collected in the same loop as the pictures, so index i means the same picture in both lists and
 * in the packing. The checker has to be drawn first, because the pictures are blended over it.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <vector>

#include "tools/assetgen/PictureBook.h"
#include "tools/assetgen/PictureIds.h"
#include "tools/assetgen/ShelfPacker.h"

namespace zumzum {
namespace {
constexpr int kGap = 8;
}  // namespace

Picture ContactSheet::Page() {
    std::vector<Picture> pictures;
    std::vector<PixelRect> sizes;
    for (const PictureFolder& folder : kPictureFolders)
        for (std::string_view id : folder.ids) {
            pictures.push_back(PictureBook::Paint(folder.name, id));
            const Picture& picture = pictures.back();
            // Halving rounds down, so 101 pixels become 50; the lower bound of 1 keeps a one-pixel
            // picture from getting an empty place.
            sizes.push_back({0, 0, std::max(1, picture.Width() / 2), std::max(1, picture.Height() / 2)});
        }
    const ShelfPacking packing = ShelfPacker::Pack(sizes, kGap);
    Picture page(packing.width, packing.height);
    cairo_t* cr = cairo_create(page.Surface());
    // A checker of two greys shows both white and dark pictures and where they are transparent.
    for (int y = 0; y < packing.height; y += kCell / 4)
        for (int x = 0; x < packing.width; x += kCell / 4) {
            // Both x and y are multiples of 34, so the quotient is column plus row: (0, 0) gives 0
            // and the darker grey, (34, 0) gives 1 and the lighter.
            const double grey = ((x + y) / (kCell / 4)) % 2 == 0 ? 0.55 : 0.62;
            cairo_set_source_rgb(cr, grey, grey, grey);
            cairo_rectangle(cr, x, y, kCell / 4, kCell / 4);
            cairo_fill(cr);
        }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PixelRect& place = packing.places[i];
        cairo_save(cr);
        cairo_translate(cr, place.x, place.y);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, pictures[i].Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        // Half a pixel outwards puts the one-pixel line exactly on the pixels next to the place,
        // so it hides nothing of the picture.
        cairo_rectangle(cr, place.x - 0.5, place.y - 0.5, place.width + 1, place.height + 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    return page;
}

}  // namespace zumzum
