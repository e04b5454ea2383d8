#pragma once
// A 32-bit picture with alpha in memory: four bytes a pixel (r, g, b, a), rows from the top, no padding.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zumzum {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// A transparent picture of the given size.
    static Bitmap Blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    }
    std::uint8_t Alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

/// Pictures keyed by their file path.
using BitmapMap = std::map<std::string, Bitmap>;

/// The content bounds of a picture, counted inclusively; empty (0 x 0) for a fully transparent picture.
struct PixelBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace zumzum
