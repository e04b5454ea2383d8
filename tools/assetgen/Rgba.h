#pragma once
// An 8-bit-per-channel colour with straight (not premultiplied) alpha, and the integer colour arithmetic the
// picture generator uses, so the same name gives the same bytes on every machine.
#include <cstdint>

namespace zumzum {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Rgba&) const = default;

    /// An opaque colour from hue (degrees, any integer; taken modulo 360), saturation and value (0..100).
    static Rgba FromHsv(int hue, int saturation, int value);
    /// This colour moved `percent` (0..100) of the way towards `other`, alpha included.
    Rgba MixedWith(Rgba other, int percent) const;
    /// Perceived brightness, 0..255 (integer Rec. 601 weights).
    int Luma() const;
};

}  // namespace zumzum
