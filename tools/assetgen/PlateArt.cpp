/*
 * Paints each interface plate as a stack of layers, from the back to the front: a path is laid
 * down, then filled, shaded or outlined before the next one begins. Measures are fractions of the
 * picture's size, so a plate keeps its look at other sizes, and most take their outline width from
 * Edge. The pen's drawing state is shared by all of them, so a function that changes the fill
 * rule, the dash or the transform puts it back before it returns. Symbols are placed by moving and
 * scaling the pen round the call.
 */
#include "tools/assetgen/PlateArt.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Symbols.h"

namespace zumzum::plates {
namespace {
constexpr double kPi = 3.14159265358979323846;

double Edge(double width, double height) {
    // The outline is 4.5% of the shorter side but at least 2 pixels: a 200 x 100 plate gets 4.5,
    // while a 40 x 40 one would get 1.8 and is raised to 2.
    return std::max(2.0, std::min(width, height) * 0.045);
}
}  // namespace

void Button(Pen& pen, double width, double height, Colour colour, bool lite) {
    const Colour face = lite ? colour.Lighter(0.38) : colour;
    const double edge = Edge(width, height), lip = height * (lite ? 0.06 : 0.11);
    // The face leaves room for the outline on all sides and for the lip below. At 300 x 100 a
    // normal button has edge 4.5 and lip 11, so the face is 80 high.
    const double x = edge, y = edge, w = width - 2 * edge, h = height - 2 * edge - lip;
    const double radius = std::min(h * 0.45, w * 0.2);
    // The dark shape is the face moved down by the lip. The face is painted over it next, so only
    // a strip at the bottom stays visible.
    pen.RoundedRect(x, y + lip, w, h, radius);
    pen.Fill(face.Darker(0.42));
    pen.RoundedRect(x, y, w, h, radius);
    pen.Shade(face, 0.3, 0.12);
    pen.RoundedRect(x + h * 0.14, y + h * 0.08, w - h * 0.28, h * 0.36, radius * 0.7);
    pen.Fill({1, 1, 1, 0.28});
    // One outline goes round face and lip together, hence h + lip. It comes last so that neither
    // the shading nor the gloss covers it.
    pen.RoundedRect(x, y, w, h + lip, radius);
    pen.Stroke(face.Darker(0.6), edge);
}

void Frame(Pen& pen, double width, double height, Colour rim) {
    const double edge = Edge(width, height), radius = std::min(width, height) * 0.1;
    const double band = std::min(width, height) * 0.07;
    // The shadow has the rim's size but sits one edge lower, ending at height - edge where the rim
    // ends at height - 2 * edge, so it shows only as a strip below.
    pen.RoundedRect(edge, edge * 2, width - 2 * edge, height - 3 * edge, radius);
    pen.Fill(palette::kShadow);
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 3 * edge, radius);
    pen.Shade(rim, 0.25, 0.2);
    pen.RoundedRect(edge + band, edge + band, width - 2 * (edge + band), height - 3 * edge - 2 * band,
                    radius * 0.6);
    pen.Shade(palette::kPanel, 0.4, 0.06);
    // The outer path is laid down again because the outline has to lie over the rim's shading.
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 3 * edge, radius);
    pen.Stroke(rim.Darker(0.55), edge);
}

void Banner(Pen& pen, double width, double height, Colour colour) {
    const double edge = Edge(width, height), tail = height * 0.7, drop = height * 0.18;
    // The folded tails sit lower, behind the band.
    for (int side = 0; side < 2; ++side) {
        // The left tail runs inwards from the left edge and the right one mirrors it, so outer is
        // the picture's side in both cases.
        const double outer = side == 0 ? edge : width - edge,
                     inner = side == 0 ? tail + edge : width - tail - edge;
        // The fifth point pulls the outer side inwards to make the notch. At height 100 a tail is
        // 70 long, and the notch reaches 35 - 7 = 28 into it.
        pen.Polygon({{outer, height * 0.22 + drop},
                     {inner, height * 0.22 + drop},
                     {inner, height - edge},
                     {outer, height - edge},
                     {(outer + inner) / 2 + (side == 0 ? -1 : 1) * tail * 0.1, height * 0.6 + drop / 2}});
        pen.Sticker(colour.Darker(0.22), edge);
    }
    // The band starts at 0.6 of a tail's length and so covers the inner end of each tail; drawn
    // before the tails, it would be overlapped by them instead.
    pen.RoundedRect(tail * 0.6, edge, width - tail * 1.2, height - drop - 2 * edge, height * 0.2);
    pen.Sticker(colour, edge);
    pen.RoundedRect(tail * 0.6 + height * 0.12, height * 0.16, width - tail * 1.2 - height * 0.24,
                    height * 0.08, height * 0.04);
    pen.Fill({1, 1, 1, 0.35});
}

void Groove(Pen& pen, double width, double height) {
    const double edge = Edge(width, height), radius = height / 2;
    pen.RoundedRect(edge / 2, edge / 2, width - edge, height - edge, radius);
    pen.Fill(palette::kNight.Lighter(0.55));
    pen.RoundedRect(edge * 1.5, edge * 1.5, width - 3 * edge, height - 3 * edge, radius);
    pen.Shade(palette::kNight, 0.0, 0.3);
    // A darker strip over the top 30% of the hollow reads as shade from the upper rim, which makes
    // the groove look sunken.
    pen.RoundedRect(edge * 2.5, edge * 1.5, width - 5 * edge, (height - 3 * edge) * 0.3, radius * 0.5);
    pen.Fill({0, 0, 0, 0.25});
}

void BarFill(Pen& pen, double width, double height, Colour colour) {
    const double edge = Edge(width, height) * 0.7, radius = height / 2;
    // Inset by half the outline's width, so that a line centred on this path reaches just to the
    // picture's border.
    pen.RoundedRect(edge / 2, edge / 2, width - edge, height - edge, radius);
    pen.Shade(colour, 0.35, 0.25);
    pen.RoundedRect(height * 0.3, height * 0.14, width - height * 0.6, height * 0.26, height * 0.13);
    pen.Fill({1, 1, 1, 0.45});
    pen.RoundedRect(edge / 2, edge / 2, width - edge, height - edge, radius);
    pen.Stroke(colour.Darker(0.45), edge);
}

void Plate(Pen& pen, double width, double height, Colour fill, Colour rim) {
    const double edge = Edge(width, height), radius = std::min(height * 0.42, width * 0.2);
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.Shade(fill, 0.12, 0.12);
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.Stroke(rim, edge);
}

void Cell(Pen& pen, double width, double height, Colour colour) {
    const double edge = Edge(width, height), radius = std::min(width, height) * 0.18;
    const double band = std::min(width, height) * 0.08;
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.Shade(colour, 0.2, 0.25);
    pen.RoundedRect(edge + band, edge + band, width - 2 * (edge + band), height - 2 * (edge + band),
                    radius * 0.7);
    pen.Shade(colour.Lighter(0.55), 0.35, 0.05);
    pen.Glow(width / 2, height * 0.45, std::min(width, height) * 0.38, {1, 1, 1, 0.45});
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.Stroke(colour.Darker(0.5), edge);
}

void CellRim(Pen& pen, double width, double height, Colour colour) {
    const double edge = Edge(width, height), radius = std::min(width, height) * 0.18;
    const double band = std::min(width, height) * 0.09;
    // Both rectangles go into one path, and the even-odd fill rule leaves the area inside the
    // inner one empty. Under the winding rule the hole could be filled, so this depends on other
    // functions restoring even-odd.
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.RoundedRect(edge + band, edge + band, width - 2 * (edge + band), height - 2 * (edge + band),
                    radius * 0.7);
    pen.Sticker(colour, edge);
}

void GradeMark(Pen& pen, double width, double height, Colour colour, int stars) {
    const double edge = Edge(width, height);
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, height * 0.3);
    pen.Sticker(colour, edge);
    // The stars share the width between the margins equally, and the height caps their size. At
    // 100 x 40 with 3 stars, edge is 2 and step is 92 / 3 = 30.7, so the centres fall near 19, 50
    // and 81.
    const double step = (width - 4 * edge) / stars, radius = std::min(step * 0.45, height * 0.32);
    for (int i = 0; i < stars; ++i) {
        pen.Star(2 * edge + step * (i + 0.5), height * 0.52, radius, radius * 0.45, 5);
        pen.Sticker(palette::kGold.Lighter(0.2), edge * 0.6);
    }
}

void Divider(Pen& pen, double width, double height, Colour colour) {
    const double thick = height * 0.28;
    // The line stops one height short of each side, and the diamond, 1.2 heights wide, is painted
    // over its middle.
    pen.RoundedRect(height, (height - thick) / 2, width - 2 * height, thick, thick / 2);
    pen.Fill(colour.WithAlpha(0.8));
    pen.Polygon({{width / 2, height * 0.05},
                 {width / 2 + height * 0.6, height / 2},
                 {width / 2, height * 0.95},
                 {width / 2 - height * 0.6, height / 2}});
    pen.Sticker(colour, height * 0.08);
}

void Shadow(Pen& pen, double width, double height) {
    pen.Save();
    // Squeezing the y axis turns a round glow into an oval. At 200 x 50 the scale is 0.25, so the
    // centre (100, 100) lands at (100, 25), the middle of the picture.
    pen.Scale(1, height / width);
    pen.Glow(width / 2, width / 2, width / 2, {0, 0, 0, 0.85});
    pen.Restore();
}

void AlarmBand(Pen& pen, double width, double height) {
    cairo_t* cr = pen.Cairo();
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, width, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.15, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 0.85, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, height * 0.12, width, height * 0.76);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern since cairo_set_source, so this gives up
    // only the one created here.
    cairo_pattern_destroy(fade);
    // Each line is 6% high, so the two lie just inside the band's top at 12% and its bottom at
    // 88%.
    for (double y : {height * 0.12, height * 0.82}) {
        cairo_rectangle(cr, width * 0.1, y, width * 0.8, height * 0.06);
        pen.Fill({0.35, 0.35, 0.35, 0.8});
    }
    for (double cx : {width * 0.16, width * 0.84}) {
        pen.Save();
        pen.Translate(cx - height * 0.3, height * 0.2);
        // The symbol is treated as 100 units square, so this makes it 0.6 of the height; the shift
        // above centres it on cx and on the band.
        pen.Scale(height * 0.6 / 100, height * 0.6 / 100);
        symbols::Warning(pen, palette::kWhite);
        pen.Restore();
    }
}

void Bubble(Pen& pen, double width, double height) {
    const double edge = Edge(width, height);
    pen.Polygon({{width * 0.14, height * 0.7}, {width * 0.08, height - edge}, {width * 0.34, height * 0.7}});
    pen.RoundedRect(edge, edge, width - 2 * edge, height * 0.72, height * 0.25);
    // The tail starts at 70% of the height, above the body's lower side, so the two overlap.
    // Even-odd would leave that overlap as a hole; winding lets both shapes fill as one.
    cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_WINDING);
    pen.Sticker(palette::kWhite, edge);
    cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
}

void EmptySlot(Pen& pen, double width, double height, bool plus) {
    const double edge = Edge(width, height), radius = std::min(width, height) * 0.18;
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.Fill({1, 1, 1, 0.25});
    cairo_t* cr = pen.Cairo();
    // Dashes three line widths long with gaps of two, so the pattern grows with the outline.
    const double dash[] = {edge * 3, edge * 2};
    cairo_set_dash(cr, dash, 2, 0);
    pen.RoundedRect(edge, edge, width - 2 * edge, height - 2 * edge, radius);
    pen.Stroke({1, 1, 1, 0.9}, edge);
    // The dash is part of the drawing context, so without this reset the strokes drawn later would
    // be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (!plus) return;
    pen.Save();
    pen.Translate(width * 0.25, height * 0.25);
    // Each axis has its own scale, so the plus fills the middle half of the slot and stretches
    // with one that is not square.
    pen.Scale(width * 0.5 / 100, height * 0.5 / 100);
    symbols::Plus(pen, palette::kGreen);
    pen.Restore();
}

void RewardGlow(Pen& pen, double width, double height) {
    const double cx = width / 2, cy = height / 2, radius = std::min(width, height) / 2;
    cairo_t* cr = pen.Cairo();
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays stand 30 degrees apart, each about 16 degrees wide, so gaps of about 14
        // remain. They form one path and are filled together by a single gradient.
        const double a = ray * kPi / 6, spread = kPi / 22;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + radius * std::cos(a - spread), cy + radius * std::sin(a - spread));
        cairo_line_to(cr, cx + radius * std::cos(a + spread), cy + radius * std::sin(a + spread));
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.95, 0.7, 0.9);
    // The gradient reaches full transparency at the radius where the rays end, so their tips show
    // no hard edge.
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    pen.Glow(cx, cy, radius * 0.6, {1, 1, 0.85, 0.8});
}

void Pointer(Pen& pen, double width, double height, Colour colour) {
    const double edge = Edge(width, height);
    // With y growing downwards, the third corner, at the middle of the lower side, is the tip.
    pen.Polygon({{edge, edge}, {width - edge, edge}, {width / 2, height - edge}});
    pen.Fill(colour);
}

}  // namespace zumzum::plates
