/*
 * Draws the equipment pictures by combining a slot's symbol with a material's colours. The three
 * public functions all end in DrawSlot and differ in the colours they pass and in what they put
 * around or behind the symbol.
 */
#include "tools/assetgen/ItemArt.h"

#include <algorithm>
#include <array>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Symbols.h"

namespace zumzum::items {
namespace {
constexpr std::array<Colour, 3> kMetal = {Colour::Hex(0xD08A48), Colour::Hex(0xC3D0DE),
                                          Colour::Hex(0xFFD24A)};
constexpr std::array<Colour, 3> kGem = {palette::kGreen, palette::kDiamond, palette::kRed};

// Any slot outside 1 to 5 draws the boot, so an unknown number still gives a picture.
void DrawSlot(Pen& pen, int slot, Colour metal, Colour gem) {
    switch (slot) {
        case 1:
            symbols::Sword(pen, metal.Lighter(0.3));
            break;
        case 2:
            symbols::Ring(pen, metal, gem);
            break;
        case 3:
            symbols::Glove(pen, metal);
            break;
        case 4:
            symbols::Helmet(pen, metal);
            break;
        case 5:
            symbols::Armour(pen, metal);
            break;
        default:
            symbols::Boot(pen, metal);
            break;
    }
}
}  // namespace

void Equipment(Pen& pen, int slot, int tier) {
    // Tiers out of range are pulled in before indexing: 0 becomes index 0 and 7 becomes index 2.
    const std::size_t t = static_cast<std::size_t>(std::clamp(tier, 1, 3) - 1);
    // The glow of the top tier is painted first so that it lies behind the item.
    if (t == 2) pen.Glow(50, 50, 48, palette::kGold.Lighter(0.5).WithAlpha(0.6));
    DrawSlot(pen, slot, kMetal[t], kGem[t]);
}

void SlotMark(Pen& pen, int slot, Colour colour) {
    DrawSlot(pen, slot, colour, colour);
}

void Scroll(Pen& pen, int slot) {
    const Colour paper = Colour::Hex(0xF6E2B0), rod = Colour::Hex(0x9A5E34);
    // The paper spans y 20 to 82 and the rods, drawn later, cover both its ends.
    pen.RoundedRect(18, 20, 64, 62, 6);
    pen.Sticker(paper, 4);
    pen.RoundedRect(12, 12, 76, 14, 7);
    pen.Sticker(rod, 4);
    pen.RoundedRect(12, 76, 76, 14, 7);
    pen.Sticker(rod, 4);
    pen.Save();
    pen.Translate(30, 30);
    // At this scale the symbol's 100-unit box covers 30 to 70 on both axes, between the rods.
    pen.Scale(0.4, 0.4);
    DrawSlot(pen, slot, kMetal[1], kGem[1]);
    pen.Restore();
}

}  // namespace zumzum::items
