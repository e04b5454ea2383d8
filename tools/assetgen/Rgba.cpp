/*
 * Does colour arithmetic in integers only, clamping inputs to their ranges before use and results
 * to a byte, so that rounding does not depend on floating point.
 */
#include "tools/assetgen/Rgba.h"

#include <algorithm>

namespace zumzum {
namespace {
std::uint8_t Channel(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int percent) {
    // Division truncates towards zero, so half of 100 is added in the direction of the change to
    // round to the nearest value. At 25%, 0 to 10 gives 300 / 100 = 3, and 10 to 0 gives -300 /
    // 100 = -3, hence 7.
    return Channel(from + ((to - from) * percent + (to >= from ? 50 : -50)) / 100);
}
}  // namespace

Rgba Rgba::FromHsv(int hue, int saturation, int value) {
    // The remainder keeps the sign of a negative hue, so 360 is added and the remainder taken
    // again: -30 becomes 330.
    hue = ((hue % 360) + 360) % 360;
    saturation = std::clamp(saturation, 0, 100);
    value = std::clamp(value, 0, 100);
    // The hexcone model in integers: top is the brightest channel, bottom the dimmest, and the third rises or
    // falls linearly across each 60-degree sector.
    const int top = value * 255 / 100;
    const int bottom = top * (100 - saturation) / 100;
    const int within = hue % 60;
    // Hue 30 at full saturation and value has top 255, bottom 0 and within 30, so rising is 127
    // and the result is (255, 127, 0).
    const int rising = bottom + (top - bottom) * within / 60;
    const int falling = top - (top - bottom) * within / 60;
    switch (hue / 60) {
        case 0:
            return {Channel(top), Channel(rising), Channel(bottom)};
        case 1:
            return {Channel(falling), Channel(top), Channel(bottom)};
        case 2:
            return {Channel(bottom), Channel(top), Channel(rising)};
        case 3:
            return {Channel(bottom), Channel(falling), Channel(top)};
        case 4:
            return {Channel(rising), Channel(bottom), Channel(top)};
        default:
            return {Channel(top), Channel(bottom), Channel(falling)};
    }
}

Rgba Rgba::MixedWith(Rgba other, int percent) const {
    percent = std::clamp(percent, 0, 100);
    return {Mix(r, other.r, percent), Mix(g, other.g, percent), Mix(b, other.b, percent),
            Mix(a, other.a, percent)};
}

int Rgba::Luma() const {
    // The weights add up to 1000, so white gives exactly 255.
    return (299 * r + 587 * g + 114 * b) / 1000;
}

}  // namespace zumzum
