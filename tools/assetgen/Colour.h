#pragma once
// A colour with straight alpha, each channel 0..1, and the mixes the art uses for its shading.
#include <cstdint>

namespace zumzum {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
    }
    /// This colour moved `amount` (0..1) of the way towards `other`, alpha included.
    constexpr Colour MixedWith(Colour other, double amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }
    constexpr Colour Lighter(double amount) const { return MixedWith({1, 1, 1, a}, amount); }
    constexpr Colour Darker(double amount) const { return MixedWith({0, 0, 0, a}, amount); }
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace zumzum
