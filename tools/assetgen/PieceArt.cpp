/*
 * Draws the game's pieces, an avatar and a plain disc as vector shapes through a Pen and its cairo
 * context. Piece scales the pen so that a kind's fixed coordinates fill the requested size, then
 * hands over to that kind's function; CrownedSlime and Avatar set up their own boxes, and Disc
 * works directly in the given width and height. The kinds are built from shared parts such as
 * Eyes, Smile, Brows and BossCrown. Within a drawing, shapes gather in the current path until a
 * paint call, and later paint covers earlier, so the order of statements is the stacking order
 * from back to front. Transform and fill rule live in the shared context, so code that changes
 * them midway puts them back.
 */
#include "tools/assetgen/PieceArt.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Symbols.h"

namespace zumzum::pieces {
namespace {
constexpr double kLine = 4;
constexpr double kPi = 3.14159265358979323846;
using palette::kBody;
using palette::kBodyEdge;
using palette::kInk;

// Paints the path the pen holds at that moment, so callers finish the outline first.
void BodyPaint(Pen& pen) {
    pen.Sticker(kBody, kLine);
}

// `radius` is half the height; the width is 0.8 of that. The white highlight sits up and to the
// right and must come after the ink, which would hide it. Radius 8 gives a highlight of radius
// 2.56, offset by 2 and -2.8.
void Eye(Pen& pen, double x, double y, double radius) {
    pen.Ellipse(x, y, radius * 0.8, radius);
    pen.Fill(kInk);
    pen.Circle(x + radius * 0.25, y - radius * 0.35, radius * 0.32);
    pen.Fill(palette::kWhite);
}

// `apart` is the distance between the two centres: 26 round 50 puts the eyes at 37 and 63.
void Eyes(Pen& pen, double cx, double y, double apart, double radius) {
    Eye(pen, cx - apart / 2, y, radius);
    Eye(pen, cx + apart / 2, y, radius);
}

void Smile(Pen& pen, double cx, double y, double width) {
    cairo_t* cr = pen.Cairo();
    // cairo_arc draws a line from the current point if there is one; a new sub-path prevents that.
    cairo_new_sub_path(cr);
    // With y pointing down, angles 0.2 pi to 0.8 pi are the lower part of the circle. The centre
    // is raised so that `y` is roughly the height of the mouth's corners: y 72 and width 16 give
    // centre 67.2, corners near 71.9 and a lowest point of 75.2.
    cairo_arc(cr, cx, y - width * 0.3, width / 2, kPi * 0.2, kPi * 0.8);
    pen.Stroke(kInk, kLine * 0.8);
}

// The inner ends lie at `y` and the outer ends 6 units higher, which makes the look stern.
void Brows(Pen& pen, double cx, double y, double apart) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, cx - apart * 0.9, y - 6);
    cairo_line_to(cr, cx - apart * 0.2, y);
    cairo_move_to(cr, cx + apart * 0.9, y - 6);
    cairo_line_to(cr, cx + apart * 0.2, y);
    pen.Stroke(kInk, kLine);
}

void Cheeks(Pen& pen, double cx, double y, double apart) {
    pen.Ellipse(cx - apart / 2, y, 6, 3.5);
    pen.Ellipse(cx + apart / 2, y, 6, 3.5);
    pen.Fill({1, 0.55, 0.6, 0.45});
}

// The outline mirrors round x 50. Its base bulges to y 91.5, as the curve covers three quarters of
// the way from 84 to its control points at 94.
void SlimeBody(Pen& pen) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 12, 84);
    cairo_curve_to(cr, 8, 50, 28, 18, 50, 16);
    cairo_curve_to(cr, 72, 18, 92, 50, 88, 84);
    cairo_curve_to(cr, 88, 94, 12, 94, 12, 84);
    cairo_close_path(cr);
    BodyPaint(pen);
}

void Slime(Pen& pen) {
    SlimeBody(pen);
    Eyes(pen, 50, 54, 26, 8);
    Smile(pen, 50, 72, 16);
    Cheeks(pen, 50, 68, 44);
}

void Splitter(Pen& pen) {
    SlimeBody(pen);
    cairo_t* cr = pen.Cairo();
    // The crack goes over the body and stops at y 90, just inside the base; a small face then goes
    // on either side of it.
    cairo_move_to(cr, 50, 17);
    cairo_line_to(cr, 44, 32);
    cairo_line_to(cr, 54, 44);
    cairo_line_to(cr, 46, 60);
    cairo_line_to(cr, 52, 90);
    pen.Stroke(kBodyEdge, kLine);
    Eye(pen, 32, 56, 7);
    Eye(pen, 68, 56, 7);
    Smile(pen, 32, 74, 10);
    Smile(pen, 68, 74, 10);
}

void Splitling(Pen& pen) {
    pen.Save();
    // The offset of 18 keeps the shrunken slime centred: x 50 becomes 18 + 50 * 0.64 = 50.
    pen.Translate(18, 26);
    pen.Scale(0.64, 0.64);
    Slime(pen);
    pen.Restore();
}

void Bat(Pen& pen) {
    for (int side = -1; side <= 1; side += 2) {
        pen.Save();
        pen.Translate(50, 0);
        // Mirrors the wing round x 50, so one set of points serves both sides: x 10 to 48 lands on
        // 60 to 98, then on 2 to 40.
        pen.Scale(side, 1);
        pen.Polygon({{10, 46}, {46, 22}, {40, 40}, {48, 44}, {40, 58}, {30, 52}, {22, 62}, {16, 52}});
        BodyPaint(pen);
        pen.Restore();
    }
    pen.Polygon({{34, 34}, {38, 14}, {46, 30}, {54, 30}, {62, 14}, {66, 34}});
    BodyPaint(pen);
    // Drawn after the wings and ears so that it covers their inner edges.
    pen.Circle(50, 52, 22);
    BodyPaint(pen);
    Eyes(pen, 50, 48, 18, 6);
    pen.Polygon({{42, 62}, {46, 70}, {48, 62}});
    pen.Polygon({{52, 62}, {54, 70}, {58, 62}});
    pen.Fill(palette::kWhite);
}

void Archer(Pen& pen) {
    cairo_t* cr = pen.Cairo();
    // The bow, behind the body.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 64, 56, 30, -kPi * 0.45, kPi * 0.45);
    pen.Stroke(Colour::Hex(0x6B4A32), 7);
    // The string joins the ends of the arc, computed from the same centre, radius and angles;
    // change them together. It runs at x 68.7 from y 26.4 to 85.6.
    cairo_move_to(cr, 64 + 30 * std::cos(-kPi * 0.45), 56 + 30 * std::sin(-kPi * 0.45));
    cairo_line_to(cr, 64 + 30 * std::cos(kPi * 0.45), 56 + 30 * std::sin(kPi * 0.45));
    pen.Stroke(kInk.WithAlpha(0.7), 2);
    pen.RoundedRect(22, 50, 50, 42, 16);
    BodyPaint(pen);
    // A pointed hood round the face.
    cairo_move_to(cr, 18, 62);
    cairo_curve_to(cr, 14, 34, 34, 10, 50, 6);
    cairo_curve_to(cr, 64, 14, 80, 34, 76, 62);
    cairo_close_path(cr);
    BodyPaint(pen);
    pen.Ellipse(47, 48, 18, 14);
    pen.Fill(kInk.WithAlpha(0.85));
    // On this dark face the ink of the eyes hardly shows, so the white highlights carry the look.
    Eye(pen, 41, 48, 4);
    Eye(pen, 53, 48, 4);
    pen.Polygon({{60, 70}, {90, 40}, {86, 50}});
    pen.Fill(kInk.WithAlpha(0.8));
}

void Healer(Pen& pen) {
    pen.Ellipse(50, 14, 20, 6);
    pen.Stroke(palette::kGold, 4);
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 16, 90);
    cairo_curve_to(cr, 16, 40, 28, 22, 50, 22);
    cairo_curve_to(cr, 72, 22, 84, 40, 84, 90);
    cairo_close_path(cr);
    BodyPaint(pen);
    Eyes(pen, 50, 48, 22, 6);
    Smile(pen, 50, 62, 12);
    pen.RoundedRect(44, 68, 12, 20, 3);
    pen.RoundedRect(40, 72, 20, 12, 3);
    // The two bars of the cross overlap in a 12 x 12 square. Under the even-odd rule that square
    // would stay empty, so winding is used for this fill. EVEN_ODD is then set again, because the
    // rule stays in the context for later shapes; cairo's own default is winding.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    pen.Fill(palette::kGreen.Darker(0.1));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void ShieldSoldier(Pen& pen) {
    pen.Circle(56, 50, 34);
    BodyPaint(pen);
    pen.RoundedRect(40, 18, 44, 14, 6);
    pen.Fill(kBodyEdge.WithAlpha(0.5));
    Eyes(pen, 64, 42, 16, 5);
    pen.Save();
    // Maps 0 to 100 onto x 6 to 66 and y 34 to 98, placing the shield in front of the body's lower
    // left.
    pen.Translate(6, 34);
    pen.Scale(0.6, 0.64);
    symbols::Shield(pen, Colour::Hex(0xDADAE0));
    pen.Restore();
}

void Wisp(Pen& pen) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 60, 24, 84, 34, 84, 60);
    // From here the curve runs back along the hem in three scallops: it touches y 92 at x 70, 58,
    // 42 and 30 and rises to 86 between them.
    cairo_curve_to(cr, 84, 74, 78, 88, 70, 92);
    cairo_curve_to(cr, 66, 84, 62, 84, 58, 92);
    cairo_curve_to(cr, 54, 84, 46, 84, 42, 92);
    cairo_curve_to(cr, 38, 84, 34, 84, 30, 92);
    cairo_curve_to(cr, 22, 88, 16, 74, 16, 60);
    cairo_curve_to(cr, 16, 36, 40, 28, 50, 8);
    cairo_close_path(cr);
    BodyPaint(pen);
    pen.Glow(50, 58, 26, {1, 1, 1, 0.6});
    Eyes(pen, 50, 58, 20, 6);
}

void Bomber(Pen& pen) {
    cairo_t* cr = pen.Cairo();
    // Fuse and neck come before the ball: the neck hides the root of the fuse, and the ball hides
    // the bottom of the neck.
    cairo_move_to(cr, 64, 26);
    cairo_curve_to(cr, 70, 12, 80, 14, 84, 8);
    pen.Stroke(Colour::Hex(0x6B4A32), 5);
    pen.Star(84, 9, 9, 3.5, 6);
    pen.Fill(palette::kYellow);
    pen.RoundedRect(52, 18, 18, 14, 4);
    pen.Fill(kBodyEdge);
    pen.Circle(50, 58, 34);
    BodyPaint(pen);
    Brows(pen, 50, 50, 14);
    Eyes(pen, 50, 56, 22, 6);
    cairo_move_to(cr, 42, 74);
    cairo_line_to(cr, 58, 74);
    pen.Stroke(kInk, kLine);
}

void Block(Pen& pen) {
    pen.RoundedRect(8, 10, 84, 82, 16);
    pen.Sticker(palette::kBody.Darker(0.05), kLine);
    cairo_t* cr = pen.Cairo();
    // The joints are staggered from course to course like brickwork. All lines share one path and
    // one stroke, since separate translucent strokes would darken where they meet.
    for (double y : {38.0, 64.0}) {
        cairo_move_to(cr, 14, y);
        cairo_line_to(cr, 86, y);
    }
    cairo_move_to(cr, 50, 12);
    cairo_line_to(cr, 50, 38);
    cairo_move_to(cr, 32, 38);
    cairo_line_to(cr, 32, 64);
    cairo_move_to(cr, 68, 38);
    cairo_line_to(cr, 68, 64);
    cairo_move_to(cr, 50, 64);
    cairo_line_to(cr, 50, 90);
    pen.Stroke(kBodyEdge.WithAlpha(0.55), 3.5);
}

void Totem(Pen& pen) {
    // Authored in a 100 x 200 box.
    for (int face = 0; face < 3; ++face) {
        // The faces start at 10, 72 and 134, each 60 high with a gap of 2, so the last ends at 194
        // of 200.
        const double top = 10 + face * 62;
        pen.RoundedRect(14, top, 72, 60, 14);
        BodyPaint(pen);
        pen.Save();
        // Moves the face's features with its block: brows at 34 end up 20 below `top`, whichever
        // face is drawn.
        pen.Translate(0, top - 14);
        Brows(pen, 50, 34, 16);
        Eyes(pen, 50, 40, 26, 6);
        pen.RoundedRect(38, 54, 24, 8, 3);
        pen.Fill(kInk);
        pen.Restore();
    }
    // The side points stand outside the blocks' x range of 14 to 86, beside the top face.
    pen.Polygon({{6, 30}, {14, 20}, {14, 50}});
    pen.Polygon({{94, 30}, {86, 20}, {86, 50}});
    pen.Fill(kBodyEdge.WithAlpha(0.6));
}

void Ram(Pen& pen) {
    // Authored in a 200 x 100 box: a log on wheels with a horned head at the front.
    pen.RoundedRect(20, 26, 140, 46, 22);
    BodyPaint(pen);
    cairo_t* cr = pen.Cairo();
    for (double x : {60.0, 100.0}) {
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x, 68);
    }
    pen.Stroke(kBodyEdge.WithAlpha(0.5), 3);
    for (double x : {50.0, 130.0}) {
        pen.Circle(x, 80, 14);
        pen.Sticker(kBody.Darker(0.1), kLine);
        pen.Circle(x, 80, 4);
        pen.Fill(kBodyEdge);
    }
    // The head comes after log and wheels so that it overlaps the front end.
    pen.Circle(166, 48, 26);
    BodyPaint(pen);
    cairo_new_sub_path(cr);
    // Angles 0.9 pi to 2.1 pi pass over the top of the circle, so the horn arches up to y 14.
    cairo_arc(cr, 162, 30, 16, kPi * 0.9, kPi * 2.1);
    pen.Stroke(kBodyEdge, 8);
    Eye(pen, 174, 44, 6);
    Brows(pen, 176, 40, 6);
}

void Golem(Pen& pen) {
    pen.Blob({{30, 18}, {70, 18}, {90, 40}, {86, 86}, {60, 94}, {40, 94}, {14, 86}, {10, 40}});
    BodyPaint(pen);
    for (const Point& arm : {Point{10, 62}, Point{90, 62}}) {
        pen.Circle(arm.x, arm.y, 12);
        pen.Sticker(kBody.Darker(0.08), kLine);
    }
    // The glows share the eye centres, 38 and 62, that Eyes derives from 50 and 24; move them
    // together.
    pen.Glow(38, 42, 10, {1, 1, 1, 0.9});
    pen.Glow(62, 42, 10, {1, 1, 1, 0.9});
    Eyes(pen, 50, 42, 24, 5);
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 26, 66);
    cairo_line_to(cr, 36, 74);
    cairo_move_to(cr, 70, 24);
    cairo_line_to(cr, 64, 32);
    pen.Stroke(kBodyEdge.WithAlpha(0.6), 3);
    pen.RoundedRect(38, 58, 24, 8, 4);
    pen.Fill(kInk);
}

// `cx` is the crown's middle, `top` its upper edge and `size` its width and height in the caller's
// units: 50, 6 and 30 cover x 35 to 65 and y 6 to 36. Callers draw it last, over the head.
void BossCrown(Pen& pen, double cx, double top, double size) {
    pen.Save();
    pen.Translate(cx - size / 2, top);
    pen.Scale(size / 100, size / 100);
    symbols::Crown(pen, palette::kGold.Lighter(0.45));
    pen.Restore();
}

void Spider(Pen& pen) {
    cairo_t* cr = pen.Cairo();
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 4; ++leg) {
            // Each leg rises from the middle to a knee and drops to a foot; the first on the right
            // goes (50, 50), (84, 30), (96, 66). The body parts drawn afterwards hide where the
            // legs meet.
            const double y = 50 + leg * 9;
            cairo_move_to(cr, 50, y);
            cairo_line_to(cr, 50 + side * 34, y - 20 + leg * 4);
            cairo_line_to(cr, 50 + side * 46, y + 16 + leg * 3);
            pen.Stroke(kBodyEdge, 5);
        }
    pen.Ellipse(50, 66, 28, 24);
    BodyPaint(pen);
    pen.Circle(50, 42, 18);
    BodyPaint(pen);
    Eyes(pen, 50, 42, 14, 4.5);
    Eye(pen, 42, 32, 3);
    Eye(pen, 58, 32, 3);
    BossCrown(pen, 50, 6, 30);
}

void Summoner(Pen& pen) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 80, 20);
    cairo_line_to(cr, 80, 92);
    pen.Stroke(Colour::Hex(0x6B4A32), 5);
    pen.Glow(80, 20, 14, {1, 1, 1, 0.9});
    pen.Circle(80, 20, 7);
    pen.Sticker(palette::kDiamond, 3);
    cairo_move_to(cr, 16, 94);
    cairo_curve_to(cr, 20, 50, 30, 24, 48, 22);
    cairo_curve_to(cr, 66, 24, 76, 50, 78, 94);
    cairo_close_path(cr);
    BodyPaint(pen);
    pen.Ellipse(47, 46, 16, 13);
    pen.Fill(kInk.WithAlpha(0.85));
    pen.Glow(41, 46, 5, {1, 1, 1, 0.9});
    pen.Glow(53, 46, 5, {1, 1, 1, 0.9});
    // Centred on 47, like the hood and face, not on the middle of the box.
    BossCrown(pen, 47, 2, 28);
}

void Drake(Pen& pen) {
    // Authored in a 200 x 100 box: one body, two necks.
    pen.Ellipse(100, 70, 62, 24);
    BodyPaint(pen);
    for (double side = -1; side <= 1; side += 2) {
        cairo_t* cr = pen.Cairo();
        cairo_move_to(cr, 100 + side * 30, 64);
        cairo_curve_to(cr, 100 + side * 40, 40, 100 + side * 50, 34, 100 + side * 60, 36);
        pen.Stroke(kBodyEdge, 22);
        // The same curve is stroked twice, 22 wide in the edge colour and then 15 wide in the body
        // colour, which leaves an outline of 3.5 on each side. The path is built again because a
        // stroke uses it up.
        cairo_move_to(cr, 100 + side * 30, 64);
        cairo_curve_to(cr, 100 + side * 40, 40, 100 + side * 50, 34, 100 + side * 60, 36);
        pen.Stroke(kBody.Darker(0.05), 15);
        pen.Ellipse(100 + side * 66, 34, 20, 15);
        BodyPaint(pen);
        // Sides are made by multiplying offsets, not by mirroring the pen, so both eyes keep their
        // highlight on the right.
        Eye(pen, 100 + side * 68, 30, 4.5);
        pen.Polygon({{100 + side * 58, 20}, {100 + side * 52, 6}, {100 + side * 66, 18}});
        pen.Fill(kBodyEdge);
    }
    BossCrown(pen, 100, 26, 32);
}

void Titan(Pen& pen) {
    pen.Blob({{24, 26}, {76, 26}, {94, 50}, {90, 92}, {10, 92}, {6, 50}});
    BodyPaint(pen);
    pen.Blob({{34, 16}, {66, 16}, {72, 40}, {28, 40}});
    BodyPaint(pen);
    Brows(pen, 50, 28, 12);
    Eyes(pen, 50, 32, 16, 4);
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 30, 60);
    cairo_line_to(cr, 44, 70);
    cairo_line_to(cr, 40, 82);
    cairo_move_to(cr, 70, 56);
    cairo_line_to(cr, 62, 68);
    pen.Stroke(kBodyEdge.WithAlpha(0.55), 3);
    BossCrown(pen, 50, 0, 24);
}

void Orb(Pen& pen) {
    // Reaches 46 units while the disc covers 32, so it shows as a halo round it.
    pen.Glow(50, 52, 46, {1, 1, 1, 0.7});
    pen.Circle(50, 52, 32);
    pen.Sticker(kBody, kLine);
    pen.Star(50, 53, 18, 8, 5);
    pen.Fill(kBodyEdge.WithAlpha(0.55));
    pen.Circle(38, 40, 6);
    pen.Fill(palette::kWhite);
}

void BallBubble(Pen& pen) {
    // Mostly opaque, so that the tint shows over a dark board.
    pen.Circle(50, 52, 38);
    pen.Fill({1, 1, 1, 0.7});
    pen.Circle(50, 52, 38);
    pen.Stroke(kBodyEdge.WithAlpha(0.7), kLine);
    symbols::Ball(pen, kBody, 50, 56, 16);
    cairo_t* cr = pen.Cairo();
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 52, 30, kPi * 1.1, kPi * 1.45);
    pen.Stroke({1, 1, 1, 0.95}, 5);
    // Both bars of the plus are centred on (74, 26.5) and overlap there, so this fill needs the
    // winding rule, as in Healer.
    pen.RoundedRect(66, 24, 16, 5, 2);
    pen.RoundedRect(71.5, 18.5, 5, 16, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    pen.Fill(kBodyEdge);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// The box each kind is authored in: 100 units per cell.
void UseCellBox(Pen& pen, Cells cells, double width, double height) {
    // The axes scale separately: a totem at 64 x 128 gets 0.64 on both, while a size of other
    // proportions stretches the drawing.
    pen.Scale(width / (100.0 * cells.columns), height / (100.0 * cells.rows));
}
}  // namespace

Cells CellsOf(std::string_view kind) {
    // Kinds named here must be spelled as in Piece, which chooses the box from this answer. An
    // unlisted kind gets the default Cells.
    if (kind == "totem") return {1, 2};
    if (kind == "ram" || kind == "drake") return {2, 1};
    if (kind == "golem" || kind == "spider" || kind == "summoner" || kind == "titan") return {2, 2};
    return {};
}

void Piece(Pen& pen, std::string_view kind, double width, double height) {
    const Cells cells = CellsOf(kind);
    // Shape decides, not size: a 2 x 2 kind is authored in the same square box as a small one, and
    // just the oblong kinds have 100 units per cell.
    if (cells.columns == cells.rows)
        pen.UseIconBox(width, height);
    else
        UseCellBox(pen, cells, width, height);
    if (kind == "block") return Block(pen);
    if (kind == "bat") return Bat(pen);
    if (kind == "archer") return Archer(pen);
    if (kind == "splitter") return Splitter(pen);
    if (kind == "splitling") return Splitling(pen);
    if (kind == "healer") return Healer(pen);
    if (kind == "shield") return ShieldSoldier(pen);
    if (kind == "wisp") return Wisp(pen);
    if (kind == "bomber") return Bomber(pen);
    if (kind == "totem") return Totem(pen);
    if (kind == "ram") return Ram(pen);
    if (kind == "golem") return Golem(pen);
    if (kind == "spider") return Spider(pen);
    if (kind == "summoner") return Summoner(pen);
    if (kind == "drake") return Drake(pen);
    if (kind == "titan") return Titan(pen);
    if (kind == "orb") return Orb(pen);
    if (kind == "bubble") return BallBubble(pen);
    // Any name not matched above, "slime" included, is drawn as a slime.
    Slime(pen);
}

void CrownedSlime(Pen& pen, double width, double height) {
    pen.UseIconBox(width, height);
    pen.Save();
    // Squeezes the slime downwards to make room for the crown: y becomes 8 + 0.92y, so the top
    // moves from 16 to about 22.7 while 100 stays put. Restoring afterwards keeps the crown
    // unsqueezed.
    pen.Translate(0, 8);
    pen.Scale(1, 0.92);
    Slime(pen);
    pen.Restore();
    BossCrown(pen, 50, 0, 30);
}

void Avatar(Pen& pen, double width, double height) {
    // Authored in a 75 x 100 box.
    pen.Scale(width / 75, height / 100);
    cairo_t* cr = pen.Cairo();
    // The wide shape behind the body comes first, then coat, belt, feet, head, hair and face. Body
    // and features are laid out round x 37.5, the middle of the box.
    cairo_move_to(cr, 18, 50);
    cairo_curve_to(cr, 8, 70, 8, 88, 14, 96);
    cairo_line_to(cr, 61, 96);
    cairo_curve_to(cr, 67, 88, 67, 70, 57, 50);
    cairo_close_path(cr);
    pen.Sticker(kBody.Darker(0.18), 3);
    pen.RoundedRect(20, 54, 35, 36, 12);
    BodyPaint(pen);
    pen.RoundedRect(20, 70, 35, 6, 2);
    pen.Fill(kBodyEdge.WithAlpha(0.6));
    pen.RoundedRect(22, 88, 12, 10, 4);
    pen.RoundedRect(41, 88, 12, 10, 4);
    pen.Fill(kBodyEdge);
    pen.Circle(37.5, 34, 22);
    pen.Sticker(Colour::Hex(0xFFF1E6), 3);
    // Hair with a tuft.
    cairo_move_to(cr, 16, 32);
    cairo_curve_to(cr, 16, 8, 58, 6, 59, 30);
    cairo_curve_to(cr, 50, 22, 40, 24, 30, 18);
    cairo_curve_to(cr, 28, 26, 22, 28, 16, 32);
    cairo_close_path(cr);
    pen.Sticker(kBody.Darker(0.35), 3);
    Eye(pen, 30, 38, 4);
    Eye(pen, 45, 38, 4);
    pen.Ellipse(25, 46, 4, 2.5);
    pen.Ellipse(50, 46, 4, 2.5);
    pen.Fill({1, 0.55, 0.6, 0.5});
    Smile(pen, 37.5, 50, 8);
}

void Disc(Pen& pen, double width, double height) {
    const double radius = std::min(width, height) / 2;
    cairo_t* cr = pen.Cairo();
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(width * 0.4, height * 0.38, 0, width / 2, height / 2, radius);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(shade, 0.75, 0.96, 0.96, 0.97, 1);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.8, 0.8, 0.83, 1);
    // Half a unit smaller than the space available, which leaves room for the smoothed edge.
    pen.Circle(width / 2, height / 2, radius - 0.5);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    // Gives up the reference from creation; the context holds its own since cairo_set_source.
    cairo_pattern_destroy(shade);
}

}  // namespace zumzum::pieces
