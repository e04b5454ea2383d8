/*
 * Paints each symbol as a stack of layers, back to front, so a later shape covers part of an
 * earlier one. A layer is a path laid by the pen's shape calls or directly on its cairo context,
 * then painted by Sticker, Fill or Stroke, which uses the path up. Shapes laid before a single
 * paint call form one layer, and with the even-odd fill rule a shape inside another becomes a
 * hole. Symbols that move, turn or scale the origin do so between Save and Restore, which gives
 * the caller's coordinates back.
 */
#include "tools/assetgen/Symbols.h"

#include <cmath>

#include "tools/assetgen/Palette.h"

namespace zumzum::symbols {
namespace {
// It counts once on each side of a stroke, hence the 2 * kLine below: a Bar of width 18 gets a
// dark line of 27 under it, which leaves 4.5 showing at either edge.
constexpr double kLine = 4.5;  // outline of a symbol in the icon box
constexpr double kPi = 3.14159265358979323846;

using palette::kInk;
using palette::kWhite;

// A thick line of `width` in `colour` with a dark edge, the way strokes of symbols are drawn.
void Bar(Pen& pen, Point from, Point to, double width, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    pen.Stroke(colour.Darker(0.55), width + 2 * kLine);
    // The first stroke used the path up, so the same line is laid again. The colour goes second
    // because it must cover the middle of the wider dark line.
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    pen.Stroke(colour, width);
}

void Sparkle(Pen& pen, double cx, double cy, double size) {
    pen.Star(cx, cy, size, size * 0.28, 4);
    pen.Fill({1, 1, 1, 0.9});
}
}  // namespace

void Coin(Pen& pen) {
    pen.Circle(50, 52, 40);
    pen.Sticker(palette::kGold, kLine);
    pen.Circle(50, 52, 29);
    pen.Stroke(palette::kGold.Darker(0.25), 4);
    pen.Star(50, 53, 17, 7.5, 5);
    pen.Shade(palette::kGold.Darker(0.15), 0.0, 0.2);
    Sparkle(pen, 30, 30, 9);
}

void Diamond(Pen& pen) {
    const Colour c = palette::kDiamond;
    pen.Polygon({{22, 34}, {36, 18}, {64, 18}, {78, 34}, {50, 86}});
    pen.Sticker(c, kLine);
    // The lower facet reuses three corners of the outline and is partly transparent, so it tints
    // the body instead of replacing its colour. Move these corners together with the outline's.
    pen.Polygon({{22, 34}, {78, 34}, {50, 86}});
    pen.Fill(c.Darker(0.12).WithAlpha(0.55));
    pen.Polygon({{36, 34}, {50, 18}, {64, 34}, {50, 86}});
    pen.Fill({1, 1, 1, 0.25});
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 22, 34);
    cairo_line_to(cr, 78, 34);
    pen.Stroke(c.Darker(0.45), 2.5);
    Sparkle(pen, 70, 24, 8);
}

void EnergyBolt(Pen& pen) {
    pen.Polygon({{58, 8}, {22, 56}, {46, 56}, {38, 92}, {78, 40}, {54, 40}, {64, 8}});
    pen.Sticker(palette::kEnergy, kLine);
    pen.Polygon({{56, 14}, {32, 50}, {44, 50}});
    pen.Fill({1, 1, 1, 0.35});
}

void TalentStone(Pen& pen) {
    const Colour c = palette::kStone;
    pen.Blob({{50, 10}, {84, 30}, {82, 72}, {50, 92}, {18, 72}, {16, 30}});
    pen.Sticker(c, kLine);
    // A rune cut into the stone.
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 50, 32);
    cairo_line_to(cr, 50, 70);
    // Another move_to starts a separate line in the same path, so one Stroke paints the stem and
    // both arms alike.
    cairo_move_to(cr, 36, 44);
    cairo_line_to(cr, 50, 54);
    cairo_line_to(cr, 64, 44);
    pen.Stroke(c.Lighter(0.7), 6);
    Sparkle(pen, 30, 28, 8);
}

void ExperienceStar(Pen& pen) {
    pen.Circle(50, 50, 44);
    pen.Sticker(palette::kExperience.Lighter(0.55), kLine);
    // One plain colour inside: the level number is written over the star.
    pen.Star(50, 53, 38, 17, 5);
    pen.Sticker(palette::kExperience, kLine);
}

void Heart(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    // The outline climbs from the bottom tip along the left side to the notch at (50, 30) and
    // comes back down the right. Each right-hand point mirrors a left-hand one about x = 50, such
    // as 12 and 88 or 6 and 94, so a change on one side needs its twin.
    cairo_move_to(cr, 50, 88);
    cairo_curve_to(cr, 12, 62, 6, 38, 18, 24);
    cairo_curve_to(cr, 30, 10, 46, 16, 50, 30);
    cairo_curve_to(cr, 54, 16, 70, 10, 82, 24);
    cairo_curve_to(cr, 94, 38, 88, 62, 50, 88);
    cairo_close_path(cr);
    pen.Sticker(colour, kLine);
    pen.Ellipse(32, 34, 7, 5);
    pen.Fill({1, 1, 1, 0.6});
}

void Clock(Pen& pen) {
    pen.Circle(50, 52, 40);
    pen.Sticker(palette::kYellow, kLine);
    pen.Circle(50, 52, 30);
    pen.Fill(kWhite);
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 50, 52);
    cairo_line_to(cr, 50, 30);
    cairo_move_to(cr, 50, 52);
    cairo_line_to(cr, 64, 60);
    pen.Stroke(kInk, 6);
}

void Video(Pen& pen) {
    pen.RoundedRect(10, 26, 60, 48, 10);
    pen.Sticker(palette::kRed, kLine);
    pen.Polygon({{70, 42}, {90, 30}, {90, 70}, {70, 58}});
    pen.Sticker(palette::kRed, kLine);
    pen.Polygon({{32, 38}, {52, 50}, {32, 62}});
    pen.Fill(kWhite);
}

void Sword(Pen& pen, Colour blade) {
    pen.Save();
    // The sword is laid out upright around the box centre, and the turn brings its tip from (0,
    // -42) to about (80, 20), the upper right. The order hides the joints: the guard covers the
    // blade's end at y = 18, the pommel the grip's end at 41.
    pen.Translate(50, 50);
    pen.Rotate(45);
    pen.Polygon({{-7, 18}, {-7, -30}, {0, -42}, {7, -30}, {7, 18}});
    pen.Sticker(blade, kLine);
    pen.RoundedRect(-20, 16, 40, 9, 4);
    pen.Sticker(palette::kGold, kLine);
    pen.RoundedRect(-5, 25, 10, 16, 3);
    pen.Sticker(Colour::Hex(0x8A5A36), kLine);
    pen.Circle(0, 44, 6);
    pen.Sticker(palette::kGold, kLine);
    pen.Restore();
}

void Ring(Pen& pen, Colour band, Colour gem) {
    // Both circles go into one path, so the even-odd rule leaves the inner one open and the band
    // is 30 - 19 = 11 wide. A paint call between them would close the hole.
    pen.Circle(50, 60, 30);
    pen.Circle(50, 60, 19);
    pen.Sticker(band, kLine);
    pen.Polygon({{36, 30}, {42, 18}, {58, 18}, {64, 30}, {50, 42}});
    pen.Sticker(gem, kLine);
}

void Glove(Pen& pen, Colour colour) {
    pen.Blob({{30, 90},
              {26, 50},
              {18, 40},
              {24, 30},
              {34, 42},
              {34, 16},
              {46, 12},
              {52, 18},
              {58, 12},
              {68, 16},
              {76, 26},
              {78, 56},
              {70, 90}});
    pen.Sticker(colour, kLine);
    pen.RoundedRect(28, 74, 44, 16, 6);
    pen.Sticker(colour.Darker(0.25), kLine);
}

void Helmet(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 14, 70);
    // A curve does not reach its control points: this one peaks at y = (70 + 3 * 26 + 3 * 26 + 70)
    // / 8 = 37, not at 26. The plume ends at 34 to meet it, so the two need to move together.
    cairo_curve_to(cr, 14, 26, 86, 26, 86, 70);
    cairo_line_to(cr, 86, 80);
    cairo_line_to(cr, 14, 80);
    cairo_close_path(cr);
    pen.Sticker(colour, kLine);
    pen.RoundedRect(30, 54, 40, 12, 5);
    pen.Fill(kInk.WithAlpha(0.75));
    pen.Polygon({{46, 14}, {54, 14}, {56, 34}, {44, 34}});
    pen.Sticker(palette::kRed, kLine);
}

void Armour(Pen& pen, Colour colour) {
    pen.Blob({{30, 14},
              {42, 22},
              {58, 22},
              {70, 14},
              {90, 26},
              {82, 46},
              {74, 42},
              {74, 88},
              {26, 88},
              {26, 42},
              {18, 46},
              {10, 26}});
    pen.Sticker(colour, kLine);
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 50, 30);
    cairo_line_to(cr, 50, 82);
    pen.Stroke(colour.Darker(0.35), 4);
    pen.Circle(50, 48, 7);
    pen.Sticker(palette::kGold, 3);
}

void Boot(Pen& pen, Colour colour) {
    pen.Blob({{30, 12}, {62, 12}, {62, 58}, {88, 66}, {90, 88}, {24, 88}, {26, 50}});
    pen.Sticker(colour, kLine);
    pen.RoundedRect(26, 78, 64, 10, 4);
    pen.Fill(colour.Darker(0.45));
    pen.RoundedRect(28, 14, 36, 12, 5);
    pen.Fill(colour.Lighter(0.4));
}

void Shield(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 64, 18, 76, 20, 86, 20);
    cairo_curve_to(cr, 86, 58, 72, 78, 50, 92);
    cairo_curve_to(cr, 28, 78, 14, 58, 14, 20);
    cairo_curve_to(cr, 24, 20, 36, 18, 50, 10);
    cairo_close_path(cr);
    pen.Sticker(colour, kLine);
    // Only the right half is lightened: the path goes down that side from (50, 22) to (50, 80),
    // and closing it adds the straight edge along x = 50.
    cairo_move_to(cr, 50, 22);
    cairo_curve_to(cr, 58, 26, 66, 28, 74, 28);
    cairo_curve_to(cr, 74, 56, 64, 70, 50, 80);
    cairo_close_path(cr);
    pen.Fill({1, 1, 1, 0.3});
}

void Lock(Pen& pen) {
    // The outer and inner rectangles share one path, so even-odd leaves a shackle 10 wide at the
    // sides and top. Both end at y = 66, where the body, painted next from y = 44, hides the open
    // ends.
    pen.RoundedRect(28, 16, 44, 50, 22);
    pen.RoundedRect(38, 26, 24, 40, 12);
    pen.Sticker(palette::kGrey.Lighter(0.3), kLine);
    pen.RoundedRect(18, 44, 64, 46, 10);
    pen.Sticker(palette::kGold, kLine);
    // The circle and the slot overlap from y = 62 to 69, so they are filled one at a time; in a
    // single path even-odd would leave the overlap unpainted.
    pen.Circle(50, 62, 7);
    pen.Fill(kInk);
    pen.RoundedRect(47, 62, 6, 16, 3);
    pen.Fill(kInk);
}

void Tick(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    // Both passes need the same line and each Stroke uses it up, so the path is kept as a lambda.
    // The dark pass is 22 + 9 = 31 wide and the coloured one 20, which leaves 5.5 of edge on each
    // side.
    const auto path = [&] {
        cairo_move_to(cr, 18, 52);
        cairo_line_to(cr, 40, 74);
        cairo_line_to(cr, 82, 28);
    };
    path();
    pen.Stroke(colour.Darker(0.55), 22 + 2 * kLine);
    path();
    pen.Stroke(colour, 20);
    cairo_move_to(cr, 22, 50);
    cairo_line_to(cr, 38, 66);
    pen.Stroke({1, 1, 1, 0.4}, 6);
}

void Cross(Pen& pen, Colour colour) {
    Bar(pen, {24, 24}, {76, 76}, 18, colour);
    Bar(pen, {76, 24}, {24, 76}, 18, colour);
}

void Plus(Pen& pen, Colour colour) {
    pen.RoundedRect(40, 14, 20, 72, 8);
    pen.RoundedRect(14, 40, 72, 20, 8);
    // The bars cross in the square from 40 to 60, which even-odd would turn into a hole; the
    // winding rule fills it. The rule stays set on the context, so even-odd has to be put back
    // afterwards: Ring, Lock and Gear need it for their openings.
    cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_WINDING);
    pen.Sticker(colour, kLine);
    cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
}

void Arrow(Pen& pen, Colour colour, double degrees) {
    pen.Save();
    pen.Translate(50, 50);
    pen.Rotate(degrees);
    // Laid out pointing right, for 0 degrees. No corner lies more than 38 from the turning point,
    // so even with 4.5 of outline the arrow reaches 42.5 of the 50 available and stays in the box
    // at any angle.
    pen.Polygon({{-36, -11}, {4, -11}, {4, -30}, {38, 0}, {4, 30}, {4, 11}, {-36, 11}});
    pen.Sticker(colour, kLine);
    pen.Restore();
}

void Info(Pen& pen, Colour colour) {
    pen.Circle(50, 24, 10);
    pen.Sticker(colour, kLine);
    pen.RoundedRect(40, 40, 20, 46, 8);
    pen.Sticker(colour, kLine);
}

void Question(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    const auto hook = [&] {
        // Without a new sub path, cairo_arc would first draw a line from any current point to its
        // start. The arc begins at the left, (32, 36), passes over the top because y grows
        // downwards, and ends near (58, 52), from where the line runs to (50, 62).
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 36, 18, -kPi, kPi * 0.35);
        cairo_line_to(cr, 50, 62);
    };
    hook();
    pen.Stroke(colour.Darker(0.55), 16 + 2 * kLine);
    hook();
    pen.Stroke(colour, 16);
    pen.Circle(50, 82, 9);
    pen.Sticker(colour, kLine);
}

void PauseBars(Pen& pen, Colour colour) {
    pen.RoundedRect(28, 24, 16, 52, 6);
    pen.Sticker(colour, kLine);
    pen.RoundedRect(56, 24, 16, 52, 6);
    pen.Sticker(colour, kLine);
}

void Speaker(Pen& pen, Colour colour, bool on) {
    pen.Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}});
    pen.Sticker(colour, kLine);
    cairo_t* cr = pen.Cairo();
    if (on) {
        // Each wave gets both passes before the next one starts. The outer wave's dark pass is 16
        // wide and covers radii 18 to 34, so it stays clear of the inner wave's colour, which ends
        // at 17.5.
        for (double radius : {14.0, 26.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 54, 50, radius, -kPi / 4, kPi / 4);
            pen.Stroke(colour.Darker(0.55), 7 + 2 * kLine);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 54, 50, radius, -kPi / 4, kPi / 4);
            pen.Stroke(colour, 7);
        }
    } else {
        Bar(pen, {62, 38}, {84, 62}, 8, palette::kRed);
        Bar(pen, {84, 38}, {62, 62}, 8, palette::kRed);
    }
}

void House(Pen& pen, Colour colour) {
    pen.RoundedRect(24, 44, 52, 42, 6);
    pen.Sticker(colour, kLine);
    pen.Polygon({{10, 50}, {50, 14}, {90, 50}});
    pen.Sticker(palette::kRed, kLine);
    pen.RoundedRect(42, 60, 16, 26, 4);
    pen.Fill(Colour::Hex(0x8A5A36));
}

void Gear(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_new_sub_path(cr);
    for (int i = 0; i < 32; ++i) {
        const double angle = i * kPi / 16;
        // Points come in pairs of equal radius: i = 0 and 1 lie at 40, 2 and 3 at 31, 4 and 5 at
        // 40 again. A tooth with its gap takes four points, so 32 points make 8 teeth; a new count
        // must be a multiple of 4 and needs a matching angle step.
        const double radius = (i / 2) % 2 == 0 ? 40 : 31;
        cairo_line_to(cr, 50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    // The circle joins the outline before anything is painted, so even-odd leaves it open as the
    // centre hole.
    pen.Circle(50, 50, 13);
    pen.Sticker(colour, kLine);
}

void Bag(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_new_sub_path(cr);
    // From pi to 2 * pi the arc is the upper half of the circle, as y grows downwards. Its ends at
    // y = 36 disappear under the body, which starts at 34 and is painted later.
    cairo_arc(cr, 50, 36, 14, kPi, 2 * kPi);
    pen.Stroke(colour.Darker(0.5), 7);
    pen.RoundedRect(18, 34, 64, 54, 12);
    pen.Sticker(colour, kLine);
    pen.Circle(50, 58, 9);
    pen.Sticker(palette::kGold, 3);
}

void Book(Pen& pen, Colour colour) {
    pen.RoundedRect(20, 14, 60, 74, 8);
    pen.Sticker(colour, kLine);
    pen.RoundedRect(28, 74, 52, 10, 3);
    pen.Fill(palette::kPanel);
    pen.Star(52, 44, 16, 7, 5);
    pen.Sticker(palette::kGold, 3);
}

void Chest(Pen& pen, bool open) {
    const Colour wood = Colour::Hex(0xC07A3C);
    pen.RoundedRect(12, 46, 76, 42, 8);
    pen.Sticker(wood, kLine);
    if (open) {
        // The glow goes over the box but under the lid. The raised lid ends at y = 36 and the box
        // starts at 46, so the light shows in the gap of 10 between them.
        pen.Glow(50, 44, 40, palette::kGold.Lighter(0.4).WithAlpha(0.9));
        pen.RoundedRect(14, 14, 72, 22, 10);
        pen.Sticker(wood.Lighter(0.1), kLine);
        Sparkle(pen, 36, 40, 8);
        Sparkle(pen, 64, 36, 10);
    } else {
        pen.RoundedRect(12, 26, 76, 28, 12);
        pen.Sticker(wood.Lighter(0.1), kLine);
        pen.RoundedRect(42, 44, 16, 18, 4);
        pen.Sticker(palette::kGold, 3);
    }
    // Painted last in both states, so on a closed chest the band also covers the lowest 2 units of
    // the lock plate, which ends at y = 62.
    pen.RoundedRect(12, 60, 76, 8, 2);
    pen.Fill(palette::kGold.Darker(0.2));
}

void Flag(Pen& pen, Colour colour) {
    pen.RoundedRect(20, 10, 8, 82, 4);
    pen.Sticker(palette::kGrey, kLine);
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 28, 14);
    // The lower edge is this curve moved down by 36 and run backwards (14 and 50, 6 and 42, 24 and
    // 60, 16 and 52), which keeps the cloth equally high along the wave. Change both together.
    cairo_curve_to(cr, 48, 6, 62, 24, 84, 16);
    cairo_line_to(cr, 84, 52);
    cairo_curve_to(cr, 62, 60, 48, 42, 28, 50);
    cairo_close_path(cr);
    pen.Sticker(colour, kLine);
}

void Hand(Pen& pen) {
    const Colour skin = Colour::Hex(0xFFE0C2);
    pen.Blob({{40, 10},
              {50, 12},
              {52, 44},
              {64, 42},
              {76, 46},
              {86, 54},
              {84, 80},
              {70, 94},
              {42, 94},
              {24, 70},
              {20, 56},
              {30, 54},
              {38, 62},
              {36, 18}});
    pen.Sticker(skin, kLine);
}

void Swap(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    for (int half = 0; half < 2; ++half) {
        // Translate and Rotate add to the coordinates already set, so each half needs its own Save
        // and Restore; otherwise the second would start from the moved origin. The turns of 0 and
        // 180 degrees place the two arrows opposite each other.
        pen.Save();
        pen.Translate(50, 50);
        pen.Rotate(half * 180);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 28, kPi * 1.05, kPi * 1.85);
        pen.Stroke(colour.Darker(0.55), 12 + 2 * kLine);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 28, kPi * 1.05, kPi * 1.85);
        pen.Stroke(colour, 12);
        pen.Polygon({{12, -40}, {36, -16}, {6, -10}});
        pen.Sticker(colour, kLine * 0.7);
        pen.Restore();
    }
}

void Crown(Pen& pen, Colour colour) {
    pen.Polygon({{14, 78}, {10, 28}, {32, 50}, {50, 18}, {68, 50}, {90, 28}, {86, 78}});
    pen.Sticker(colour, kLine);
    pen.Circle(50, 64, 7);
    pen.Sticker(palette::kRed, 3);
}

void Warning(Pen& pen, Colour colour) {
    pen.Polygon({{50, 10}, {92, 86}, {8, 86}});
    pen.Sticker(colour, kLine);
    pen.RoundedRect(45, 34, 10, 30, 4);
    pen.Fill(kInk);
    pen.Circle(50, 74, 5.5);
    pen.Fill(kInk);
}

void Ball(Pen& pen, Colour colour, double cx, double cy, double radius) {
    pen.Circle(cx, cy, radius);
    pen.Sticker(colour, kLine * 0.8);
    // The highlight scales with the ball: radius 20 puts it 7 left and 7 up, with radius 5. Its
    // far edge lies at about 0.75 of the radius, so it stays inside a ball of any size.
    pen.Circle(cx - radius * 0.35, cy - radius * 0.35, radius * 0.25);
    pen.Fill({1, 1, 1, 0.8});
}

void Flame(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    // Lays the path with the origin at the flame's foot, so both sizes stand on (50, 90); the tip
    // lands at (60, 8) for scale 1 and near (55.5, 45) for 0.55. cairo stores path points already
    // transformed and Restore keeps the path, so painting can follow it and an outline is not
    // scaled.
    const auto flame = [&](double scale) {
        pen.Save();
        pen.Translate(50, 90);
        pen.Scale(scale, scale);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -34, 0, -40, -36, -18, -58);
        cairo_curve_to(cr, -16, -44, -8, -40, -4, -42);
        cairo_curve_to(cr, -10, -60, 0, -74, 10, -82);
        cairo_curve_to(cr, 10, -62, 40, -50, 34, -22);
        cairo_curve_to(cr, 30, -6, 18, 0, 0, 0);
        cairo_close_path(cr);
        pen.Restore();
    };
    flame(1);
    pen.Sticker(colour, kLine);
    flame(0.55);
    pen.Fill(palette::kYellow.Lighter(0.4));
}

void Snowflake(Pen& pen, Colour colour) {
    for (int arm = 0; arm < 3; ++arm) {
        // Each bar passes through the centre and makes two opposite arms, so three bars 60 degrees
        // apart give six. The added quarter turn sets the first upright, from (50, 12) to (50,
        // 88).
        const double angle = arm * kPi / 3 + kPi / 2;
        const double dx = 38 * std::cos(angle), dy = 38 * std::sin(angle);
        Bar(pen, {50 - dx, 50 - dy}, {50 + dx, 50 + dy}, 8, colour);
    }
    pen.Circle(50, 50, 10);
    pen.Sticker(colour, 3);
}

void Lightning(Pen& pen, Colour colour) {
    pen.Polygon({{60, 6}, {26, 50}, {46, 52}, {34, 94}, {76, 42}, {54, 40}, {66, 6}});
    pen.Sticker(colour, kLine);
}

void Rocket(Pen& pen) {
    pen.Save();
    pen.Translate(50, 50);
    pen.Rotate(45);
    cairo_t* cr = pen.Cairo();
    // Hull, fins, window and exhaust all use the turned coordinates, so they must stay before
    // Restore. The nose at (0, -42) ends up near (80, 20).
    cairo_move_to(cr, 0, -42);
    cairo_curve_to(cr, 18, -26, 16, 10, 12, 24);
    cairo_line_to(cr, -12, 24);
    cairo_curve_to(cr, -16, 10, -18, -26, 0, -42);
    cairo_close_path(cr);
    pen.Sticker(Colour::Hex(0xE9EEF5), kLine);
    pen.Polygon({{-12, 6}, {-26, 26}, {-12, 24}});
    pen.Sticker(palette::kRed, 3);
    pen.Polygon({{12, 6}, {26, 26}, {12, 24}});
    pen.Sticker(palette::kRed, 3);
    pen.Circle(0, -12, 7);
    pen.Sticker(palette::kDiamond, 3);
    pen.Polygon({{-8, 26}, {0, 44}, {8, 26}});
    pen.Fill(palette::kAttack);
    pen.Restore();
}

void Beam(Pen& pen, Colour colour, bool cross) {
    pen.RoundedRect(6, 40, 88, 20, 10);
    pen.Sticker(colour, kLine);
    // Unlike in Plus, the second bar is a layer of its own painted over the first, so the bars
    // need no change of fill rule where they cross.
    if (cross) {
        pen.RoundedRect(40, 6, 20, 88, 10);
        pen.Sticker(colour, kLine);
    }
    pen.RoundedRect(10, 46, 80, 6, 3);
    pen.Fill({1, 1, 1, 0.7});
}

void Shards(Pen& pen, Colour colour) {
    Ball(pen, colour, 40, 56, 24);
    Ball(pen, colour.Lighter(0.2), 76, 28, 12);
    Ball(pen, colour.Lighter(0.2), 80, 66, 9);
}

void Bounce(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 10, 30);
    cairo_curve_to(cr, 24, 96, 40, 96, 52, 46);
    cairo_curve_to(cr, 60, 80, 74, 80, 84, 60);
    pen.Stroke(colour.Darker(0.4).WithAlpha(0.7), 5);
    Ball(pen, colour, 66, 30, 20);
}

void Spark(Pen& pen, Colour colour) {
    pen.Star(50, 50, 44, 14, 8);
    pen.Sticker(colour, kLine);
    pen.Circle(50, 50, 10);
    pen.Fill(kWhite);
}

void Leaf(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 18, 84);
    cairo_curve_to(cr, 10, 40, 40, 14, 86, 14);
    cairo_curve_to(cr, 86, 60, 60, 90, 18, 84);
    cairo_close_path(cr);
    pen.Sticker(colour, kLine);
    cairo_move_to(cr, 22, 80);
    cairo_curve_to(cr, 40, 56, 56, 40, 76, 24);
    pen.Stroke(colour.Darker(0.4), 4);
}

void Feather(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 20, 88);
    cairo_curve_to(cr, 24, 50, 50, 16, 84, 10);
    cairo_curve_to(cr, 84, 46, 60, 76, 20, 88);
    cairo_close_path(cr);
    pen.Sticker(colour, kLine);
    // The shaft starts at (14, 94), beyond the vane's lower tip at (20, 88), so a bit of bare
    // quill sticks out.
    cairo_move_to(cr, 14, 94);
    cairo_curve_to(cr, 36, 70, 56, 44, 78, 18);
    pen.Stroke(colour.Darker(0.45), 4);
}

void Fist(Pen& pen, Colour colour) {
    pen.RoundedRect(22, 30, 56, 46, 16);
    pen.Sticker(colour, kLine);
    cairo_t* cr = pen.Cairo();
    // The loop only collects the three lines; the one Stroke after it paints them together.
    for (double x : {36.0, 50.0, 64.0}) {
        cairo_move_to(cr, x, 32);
        cairo_line_to(cr, x, 48);
    }
    pen.Stroke(colour.Darker(0.45), 3.5);
    pen.RoundedRect(30, 72, 40, 18, 6);
    pen.Sticker(colour.Darker(0.15), kLine);
}

void Swirl(Pen& pen, Colour colour) {
    cairo_t* cr = pen.Cairo();
    const auto spiral = [&] {
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 60; ++i) {
            // Over 61 points the angle covers 3.4 * pi, or 1.7 turns, while the radius grows from
            // 6 to 38. Each step turns about 10 degrees, which makes the straight pieces look
            // round; more turns would need more points.
            const double t = i / 60.0, angle = t * 3.4 * kPi, radius = 6 + 32 * t;
            cairo_line_to(cr, 50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
        }
    };
    spiral();
    pen.Stroke(colour.Darker(0.55), 10 + 2 * kLine);
    spiral();
    pen.Stroke(colour, 10);
}

}  // namespace zumzum::symbols
