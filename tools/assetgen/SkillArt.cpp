/*
 * Draws each icon in layers on a 100 x 100 box: first a base (a tile or a medal), then a symbol
 * shrunk to fit inside it, then, for skills, the badge. The switches pick colours and symbols by
 * number, and both have a default, so an unlisted number still yields a picture. Symbols are drawn
 * as if they had the whole box; Translate and Scale between Save and Restore put them in place.
 */
#include "tools/assetgen/SkillArt.h"

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Symbols.h"

namespace zumzum::skills {
namespace {
enum class Badge { None, Plus, Up };

constexpr Colour kThunder = Colour::Hex(0xFFE14A);
constexpr Colour kFire = Colour::Hex(0xFF7A2E);
constexpr Colour kIce = Colour::Hex(0x8FE4FF);
constexpr Colour kLight = Colour::Hex(0xFFF3A0);
constexpr Colour kShock = Colour::Hex(0xFFB13B);

void Tile(Pen& pen, Colour colour) {
    pen.RoundedRect(5, 5, 90, 90, 20);
    pen.Shade(colour, 0.3, 0.3);
    pen.Glow(50, 45, 40, {1, 1, 1, 0.35});
    // The glow around (50, 45) with radius 40 reaches y = 5, the top edge of the tile, so the
    // outline is stroked after it.
    pen.RoundedRect(5, 5, 90, 90, 20);
    pen.Stroke(colour.Darker(0.55), 4);
}

// Must run outside Glyph, whose smaller scale would shrink and shift the badge as well.
void DrawBadge(Pen& pen, Badge badge) {
    if (badge == Badge::None) return;
    pen.Circle(78, 78, 16);
    pen.Sticker(badge == Badge::Plus ? palette::kGreen : palette::kAttack, 3);
    pen.Save();
    pen.Translate(64, 64);
    // At this scale the centre of a symbol's box, 50, lands on 64 + 0.28 * 50 = 78, the centre of
    // the badge's circle.
    pen.Scale(0.28, 0.28);
    if (badge == Badge::Plus)
        symbols::Plus(pen, palette::kWhite);
    else
        symbols::Arrow(pen, palette::kWhite, -90);
    pen.Restore();
}

// The glyph drawn smaller, leaving room for the badge.
template <typename Draw>
void Glyph(Pen& pen, Draw draw) {
    pen.Save();
    // The box from 0 to 100 ends up at 14 to 86 across and 12 to 84 down, so its far corner still
    // runs under the badge, which starts at 78 - 16 = 62.
    pen.Translate(14, 12);
    pen.Scale(0.72, 0.72);
    draw();
    pen.Restore();
}
}  // namespace

void SkillIcon(Pen& pen, int number) {
    Badge badge = Badge::None;
    const auto ball = [&](Colour colour) { symbols::Ball(pen, colour, 50, 52, 34); };
    switch (number) {
        case 1:
            Tile(pen, palette::kBlue);
            Glyph(pen, [&] { ball(palette::kWhite); });
            badge = Badge::Plus;
            break;
        case 2004:
            Tile(pen, palette::kBlue);
            Glyph(pen, [&] {
                symbols::Ball(pen, palette::kWhite, 34, 60, 24);
                symbols::Ball(pen, palette::kWhite, 66, 40, 24);
            });
            badge = Badge::Plus;
            break;
        case 2001:
            Tile(pen, palette::kAttack);
            Glyph(pen, [&] { symbols::Sword(pen, Colour::Hex(0xE6EEF6)); });
            badge = Badge::Up;
            break;
        case 2002:
            Tile(pen, palette::kGreen);
            Glyph(pen, [&] { symbols::Heart(pen, palette::kHealth); });
            badge = Badge::Plus;
            break;
        case 2003:
            Tile(pen, palette::kRed);
            Glyph(pen, [&] { symbols::Fist(pen, Colour::Hex(0xFFC9A0)); });
            break;
        case 2:
        case 11:
        case 2011:
            Tile(pen, palette::kPurple);
            Glyph(pen, [&] { symbols::Lightning(pen, kThunder); });
            // Skills of one kind share tile and symbol and differ by badge alone: 2 has none, 11
            // gets the plus and 2011 the arrow.
            badge = number == 2 ? Badge::None : number == 11 ? Badge::Plus : Badge::Up;
            break;
        case 3:
        case 10:
            Tile(pen, palette::kRed.Darker(0.1));
            Glyph(pen, [&] { symbols::Rocket(pen); });
            badge = number == 3 ? Badge::None : Badge::Plus;
            break;
        case 4:
        case 12:
        case 2012:
            Tile(pen, palette::kRed);
            Glyph(pen, [&] { symbols::Flame(pen, kFire); });
            // The badges go the other way round from 11 and 2011: 12 gets the arrow and 2012 the
            // plus.
            badge = number == 4 ? Badge::None : number == 12 ? Badge::Up : Badge::Plus;
            break;
        case 5:
            Tile(pen, palette::kBlue);
            Glyph(pen, [&] {
                pen.Circle(50, 52, 36);
                // The shell is partly transparent, so the tile shows through it; the ball is drawn
                // afterwards to sit in front.
                pen.Sticker(kIce.WithAlpha(0.75), 4);
                symbols::Ball(pen, palette::kWhite, 50, 54, 16);
            });
            break;
        case 2013:
        case 2014:
            Tile(pen, palette::kBlue.Lighter(0.1));
            Glyph(pen, [&] { symbols::Snowflake(pen, kIce); });
            badge = number == 2013 ? Badge::Plus : Badge::Up;
            break;
        case 6:
        case 2016:
            Tile(pen, palette::kPurple.Darker(0.1));
            // Both numbers go without a badge; the flag passed to Beam is what tells 2016 from 6.
            Glyph(pen, [&] { symbols::Beam(pen, kLight, number == 2016); });
            break;
        case 3002:
            Tile(pen, palette::kYellow);
            Glyph(pen, [&] { symbols::Spark(pen, kLight); });
            badge = Badge::Up;
            break;
        case 7:
        case 3003:
            Tile(pen, palette::kGreen.Darker(0.1));
            Glyph(pen, [&] { symbols::Shards(pen, Colour::Hex(0xD8DEE6)); });
            badge = number == 7 ? Badge::None : Badge::Plus;
            break;
        case 8:
            Tile(pen, palette::kGreen);
            Glyph(pen, [&] { symbols::Bounce(pen, Colour::Hex(0x5CE08A)); });
            break;
        case 9:
        case 3004:
        case 3005:
            Tile(pen, palette::kYellow.Darker(0.15));
            Glyph(pen, [&] { symbols::Spark(pen, kShock); });
            badge = number == 9 ? Badge::None : number == 3004 ? Badge::Plus : Badge::Up;
            break;
        default:
            Tile(pen, palette::kGrey);
            Glyph(pen, [&] { ball(palette::kWhite); });
            break;
    }
    // Comes last so that it covers the corner of the symbol. Glyph has restored the pen by now, so
    // the coordinates are those of the full box.
    DrawBadge(pen, badge);
}

void TalentIcon(Pen& pen, int number) {
    const Colour medal = Colour::Hex(0x3FB6A8);
    pen.Circle(50, 50, 44);
    pen.Sticker(medal, 4);
    pen.Circle(50, 50, 35);
    pen.Fill(medal.Lighter(0.55));
    pen.Save();
    // The symbol's box shrinks to 20 to 80 on both axes, while the pale inner disc spans 15 to 85.
    pen.Translate(20, 20);
    pen.Scale(0.6, 0.6);
    switch (number) {
        case 1:
            symbols::Sword(pen, Colour::Hex(0xE6EEF6));
            break;
        case 2:
            symbols::Heart(pen, palette::kHealth);
            break;
        case 3:
            symbols::Swirl(pen, palette::kGreen);
            break;
        case 4:
            symbols::Leaf(pen, palette::kGreen);
            break;
        case 5:
            symbols::Feather(pen, palette::kDiamond);
            break;
        case 6:
            symbols::Shield(pen, palette::kBlue);
            break;
        case 7:
            symbols::Shield(pen, palette::kPurple);
            // These add to the transform already set: the crown's scale is 0.6 * 0.5 = 0.3 and its
            // box starts at 20 + 0.6 * 25 = 35 across, so it ends at 65 and is centred on the
            // icon.
            pen.Translate(25, 22);
            pen.Scale(0.5, 0.5);
            symbols::Crown(pen, palette::kGold);
            break;
        case 8:
            symbols::Sword(pen, palette::kGold.Lighter(0.3));
            // Mirrors the box left to right, x becoming 100 - x, for the second sword. Without the
            // shift the negative scale would put it outside the box.
            pen.Translate(100, 0);
            pen.Scale(-1, 1);
            symbols::Sword(pen, palette::kGold.Lighter(0.3));
            break;
        case 9:
            symbols::Armour(pen, Colour::Hex(0xC3D0DE));
            break;
        case 25:
            symbols::Fist(pen, palette::kAttack);
            break;
        default:
            symbols::Heart(pen, palette::kHealth);
            // The plus gets the lower right quarter of the symbol's box, 50 to 80 on the icon, and
            // goes over the heart.
            pen.Translate(50, 50);
            pen.Scale(0.5, 0.5);
            symbols::Plus(pen, palette::kGreen);
            break;
    }
    // One Restore also undoes the extra moves and scales made in cases 7 and 8 and the default.
    pen.Restore();
}

}  // namespace zumzum::skills
