#pragma once
// Equipment and scrolls, drawn in the 100 x 100 icon box. Slots are numbered as the equipment table's
// types: 1 weapon, 2 ornament, 3 gloves, 4 helmet, 5 armour, 6 boots; a tier (1..3) is the material, from
// bronze to steel to gold.
#include "tools/assetgen/Pen.h"

namespace zumzum::items {

inline constexpr int kSlotCount = 6;

/// The item of `slot` at `tier`.
void Equipment(Pen& pen, int slot, int tier);
/// The slot's symbol in one flat colour, for empty slots and slot badges.
void SlotMark(Pen& pen, int slot, Colour colour);
/// A rolled scroll with its slot's symbol.
void Scroll(Pen& pen, int slot);

}  // namespace zumzum::items
