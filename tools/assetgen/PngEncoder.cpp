/*
 * Turns a picture's bytes into a PNG in memory: the stb writer hands its output to Append, which
 * gathers it in the vector that Encode returns.
 */
#include "tools/assetgen/PngEncoder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace zumzum {
namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> PngEncoder::Encode(const PixelImage& picture) {
    std::vector<std::uint8_t> png;
    if (picture.Width() == 0 || picture.Height() == 0) return png;
    // Pinned here rather than left to the library's defaults, which could change between its versions.
    stbi_write_png_compression_level = kCompressionLevel;
    // STB_IMAGE_WRITE_STATIC makes these settings private to this source file, so changing them
    // affects no other user of the library.
    stbi_write_force_png_filter = kRowFilter;
    // Rows are stored without padding, so the stride is exactly four bytes per pixel. On failure
    // the vector is emptied, so a partial file is never returned.
    if (!stbi_write_png_to_func(&Append, &png, picture.Width(), picture.Height(), 4, picture.Bytes().data(),
                                picture.Width() * 4))
        png.clear();
    return png;
}

}  // namespace zumzum
