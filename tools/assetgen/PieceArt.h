#pragma once
// The board's pieces, the player's avatar and the field's disc. Each body is near white with grey shading
// and dark features, because its owner tints it: the tint multiplies, so the colour shows and the
// silhouette stays. A piece fills its whole picture, which is as many cells wide and high as the piece.
#include <string_view>

#include "tools/assetgen/Pen.h"

namespace zumzum::pieces {

/// The kinds of piece with a silhouette of their own, by the name part of their picture id.
inline constexpr std::string_view kKinds[] = {
    "block", "slime", "bat",   "archer", "splitter", "splitling", "healer", "shield", "wisp",   "bomber",
    "totem", "ram",   "golem", "spider", "summoner", "drake",     "titan",  "orb",    "bubble",
};

struct Cells {
    int columns = 1, rows = 1;
};

/// How many cells the kind covers.
Cells CellsOf(std::string_view kind);
/// Draws the kind over a `width` x `height` picture; an unknown kind draws the slime.
void Piece(Pen& pen, std::string_view kind, double width, double height);
/// A boss: the slime with a crown, for bosses without a picture of their own.
void CrownedSlime(Pen& pen, double width, double height);
/// The player's small hero.
void Avatar(Pen& pen, double width, double height);
/// A white disc with a soft rim, for balls, dots and flashes that their owners tint.
void Disc(Pen& pen, double width, double height);

}  // namespace zumzum::pieces
