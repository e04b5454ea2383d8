#pragma once
// The game's colours: one hue per family, so a currency, a button colour or a quality reads the same on every
// picture that shows it.
#include "tools/assetgen/Colour.h"

namespace zumzum::palette {

inline constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
inline constexpr Colour kInk = Colour::Hex(0x2A2238);  ///< outlines of symbols and faces
inline constexpr Colour kShadow = {0, 0, 0, 0.28};

inline constexpr Colour kGold = Colour::Hex(0xFFC83A);
inline constexpr Colour kDiamond = Colour::Hex(0x45D3FF);
inline constexpr Colour kEnergy = Colour::Hex(0x8EE04A);
inline constexpr Colour kStone = Colour::Hex(0xB86CFF);
inline constexpr Colour kExperience = Colour::Hex(0x4A66E4);
inline constexpr Colour kHealth = Colour::Hex(0xFF4F6A);
inline constexpr Colour kAttack = Colour::Hex(0xFF8A3A);

inline constexpr Colour kBlue = Colour::Hex(0x3D8BFF);
inline constexpr Colour kGreen = Colour::Hex(0x45C451);
inline constexpr Colour kRed = Colour::Hex(0xF0524C);
inline constexpr Colour kDeepRed = Colour::Hex(0x9E1F22);
inline constexpr Colour kYellow = Colour::Hex(0xFFC236);
inline constexpr Colour kGrey = Colour::Hex(0x9AA3AE);
inline constexpr Colour kPurple = Colour::Hex(0xA767F5);

inline constexpr Colour kPanel = Colour::Hex(0xFFF6E4);      ///< the inside of frames and cells
inline constexpr Colour kPanelEdge = Colour::Hex(0x7A4E2D);  ///< the wooden rim of frames
inline constexpr Colour kNight = Colour::Hex(0x2B3558);      ///< dark plates (toasts, bar grooves)

/// Light bodies that their owner's tint colours: the tint multiplies, so the body stays near white.
inline constexpr Colour kBody = Colour::Hex(0xF4F4F4);
inline constexpr Colour kBodyEdge = Colour::Hex(0x4A4A52);

/// The colour of an equipment quality: 0 common grey, 1 green, 2 blue, 3-5 purple, 6-9 orange, 10 and up red.
constexpr Colour Quality(int quality) {
    if (quality <= 0) return Colour::Hex(0xA9AFB8);
    if (quality == 1) return Colour::Hex(0x5BC85B);
    if (quality == 2) return Colour::Hex(0x4A9BFF);
    if (quality <= 5) return Colour::Hex(0xB065F0);
    if (quality <= 9) return Colour::Hex(0xFF9A2E);
    return Colour::Hex(0xF0484A);
}

}  // namespace zumzum::palette
