#include "foundation/utils/ColorText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zumzum {
namespace {
constexpr float kChannelMax = 255.0f;

// Two hexadecimal digits at `at`; nullopt when they are missing or not hexadecimal.
std::optional<float> HexChannel(std::string_view text, std::size_t at) {
    if (at + 2 > text.size()) return std::nullopt;
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    if (error != std::errc{} || end != text.data() + at + 2) return std::nullopt;
    return static_cast<float>(value) / kChannelMax;
}

// Red, green and blue from `at` on, then the alpha pair when asked for; opaque white when any is unreadable.
engine::Color HexColor(std::string_view text, std::size_t at, bool withAlpha) {
    auto r = HexChannel(text, at), g = HexChannel(text, at + 2), b = HexChannel(text, at + 4);
    auto a = withAlpha ? HexChannel(text, at + 6) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) return engine::Color::white();
    return {*r, *g, *b, *a};
}

std::string HexByte(float channel) {
    // Out-of-range and NaN channels are clamped, so the tag always has two digits per channel.
    float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    auto value = static_cast<int>(clamped * kChannelMax);
    constexpr std::string_view kDigits = "0123456789abcdef";
    return {kDigits[static_cast<std::size_t>(value / 16)], kDigits[static_cast<std::size_t>(value % 16)]};
}
}  // namespace

template <UtilFlavor F>
std::string ColorText<F>::ConvertColorToString(engine::Color c) {
    std::string tag = "[";
    tag.append(HexByte(c.r)).append(HexByte(c.g)).append(HexByte(c.b));
    return tag.append("]");
}

template <UtilFlavor F>
engine::Color ColorText<F>::ConvertStringToColor(std::string_view code) {
    constexpr std::size_t kTagLength = 8;
    if (code.size() != kTagLength) return engine::Color::white();
    return HexColor(code, 1, false);
}

template <UtilFlavor F>
engine::Color ColorText<F>::ConvertHexStringToColor(std::string_view hex,
                                                    bool isHasAlpha) requires(F ==
                                                                              UtilFlavor::CommonFunction) {
    return HexColor(hex, 0, isHasAlpha);
}

template class ColorText<UtilFlavor::Commonfun>;
template class ColorText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
