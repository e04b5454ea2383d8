#pragma once
// Padding inside a rectangle's edges, in canvas units.

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
    /// Padding at the start of an axis (0: left, 1: top; layout runs left to right and top to bottom).
    constexpr float Start(int axis) const { return axis == 0 ? left : top; }
    /// Both paddings of an axis together.
    constexpr float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

}  // namespace engine
