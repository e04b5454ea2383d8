#pragma once
// Pixels read back from a frame: rows from the top, each pixel red, green, blue and alpha bytes.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at screen pixel (x, y), origin at the bottom-left corner as the engine counts; clear
    /// outside.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
        const std::uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

}  // namespace engine
