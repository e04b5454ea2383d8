/*
 * Wraps a cairo context in shape and paint calls. Shape methods such as Circle or Blob add to the
 * current path without drawing; Fill, Shade, Stroke and Sticker then paint that path and use it
 * up. Several shapes added before one paint call are therefore painted together, and a path left
 * over would join the next one. Position and scale are context state too, and apply to the shapes
 * added after they are set.
 */
#include "tools/assetgen/Pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zumzum {
namespace {
constexpr double kPi = 3.14159265358979323846;

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void AddStop(cairo_pattern_t* pattern, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

// The path's vertical extent, for shading it top to bottom.
void VerticalExtent(cairo_t* cr, double& top, double& bottom) {
    double x0 = 0, x1 = 0;
    cairo_path_extents(cr, &x0, &top, &x1, &bottom);
}
}  // namespace

Pen::Pen(cairo_surface_t* surface) : m_cr(cairo_create(surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    // With the even-odd rule a shape inside another in the same path cuts a hole, whichever way
    // either is drawn.
    cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
}

Pen::~Pen() {
    cairo_destroy(m_cr);
}

// Maps a centred square to 0..100 on both axes. For 300 x 200 the side is 200, so the origin moves
// 50 to the right and one unit becomes 2 pixels.
void Pen::UseIconBox(double width, double height) {
    const double side = std::min(width, height);
    cairo_translate(m_cr, (width - side) / 2, (height - side) / 2);
    cairo_scale(m_cr, side / 100, side / 100);
}

void Pen::Rotate(double degrees) {
    cairo_rotate(m_cr, degrees * kPi / 180);
}

void Pen::RoundedRect(double x, double y, double width, double height, double radius) {
    // Keeps the corners from overlapping: a height of 30 limits a radius of 20 to 15.
    const double r = std::max(0.0, std::min({radius, width / 2, height / 2}));
    // Without a new sub-path the first arc would be joined to the previous shape by a line. The
    // straight edges come from cairo connecting one arc to the next.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + width - r, y + r, r, -kPi / 2, 0);
    cairo_arc(m_cr, x + width - r, y + height - r, r, 0, kPi / 2);
    cairo_arc(m_cr, x + r, y + height - r, r, kPi / 2, kPi);
    cairo_arc(m_cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(m_cr);
}

void Pen::Circle(double cx, double cy, double radius) {
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(m_cr);
}

void Pen::Ellipse(double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the cairo context into an error state, and nothing after it would
    // be drawn.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(m_cr);
    // The path survives the restore but the scale does not, so a later stroke keeps an even width.
    cairo_restore(m_cr);
}

void Pen::Polygon(std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first)
            cairo_move_to(m_cr, p.x, p.y);
        else
            cairo_line_to(m_cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(m_cr);
}

void Pen::Star(double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(m_cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Starts straight up, since y grows downwards. Five points give ten corners 36 degrees
        // apart, outer and inner in turn.
        const double angle = -kPi / 2 + i * kPi / points;
        cairo_line_to(m_cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(m_cr);
}

// The curve passes through the midpoints of the sides and only bends towards the given points, so
// the shape stays inside their outline's hull. Fewer than three points add nothing.
void Pen::Blob(std::initializer_list<Point> points) {
    const std::vector<Point> p(points);
    const std::size_t n = p.size();
    if (n < 3) return;
    const auto mid = [&](std::size_t i) {
        const Point& a = p[i % n];
        const Point& b = p[(i + 1) % n];
        return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    const Point start = mid(0);
    cairo_move_to(m_cr, start.x, start.y);
    // Running to n instead of n - 1 adds the curve around p[0], which ends at mid(n), the starting
    // point.
    for (std::size_t i = 1; i <= n; ++i) {
        const Point& corner = p[i % n];
        const Point end = mid(i);
        const Point from = mid(i - 1);
        // A cubic curve equals the quadratic one around corner when its control points lie two
        // thirds of the way there from each end.
        cairo_curve_to(m_cr, from.x + (corner.x - from.x) * 2 / 3, from.y + (corner.y - from.y) * 2 / 3,
                       end.x + (corner.x - end.x) * 2 / 3, end.y + (corner.y - end.y) * 2 / 3, end.x, end.y);
    }
    cairo_close_path(m_cr);
}

void Pen::Fill(Colour colour) {
    SetColour(m_cr, colour);
    cairo_fill(m_cr);
}

void Pen::Shade(Colour colour, double light, double dark) {
    double top = 0, bottom = 0;
    VerticalExtent(m_cr, top, bottom);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(gradient, 0, colour.Lighter(light));
    AddStop(gradient, 0.55, colour);
    AddStop(gradient, 1, colour.Darker(dark));
    // The context holds its own reference to the gradient, so it can be released below.
    cairo_set_source(m_cr, gradient);
    cairo_fill(m_cr);
    cairo_pattern_destroy(gradient);
}

void Pen::Stroke(Colour colour, double width) {
    SetColour(m_cr, colour);
    cairo_set_line_width(m_cr, width);
    cairo_stroke(m_cr);
}

void Pen::Sticker(Colour colour, double outline) {
    // Every pass below uses up the path, so a copy is kept and appended again each time.
    cairo_path_t* path = cairo_copy_path(m_cr);
    double x0 = 0, top = 0, x1 = 0, bottom = 0;
    cairo_path_extents(m_cr, &x0, &top, &x1, &bottom);
    const double height = bottom - top;
    cairo_new_path(m_cr);

    cairo_save(m_cr);
    // Appending after the move shifts the shadow down. An outline of 4 on a height of 60 drops it
    // by 3.2, on a height of 200 by 6.
    cairo_translate(m_cr, 0, std::max(outline * 0.8, height * 0.03));
    cairo_append_path(m_cr, path);
    SetColour(m_cr, {0, 0, 0, 0.22 * colour.a});
    cairo_set_line_width(m_cr, outline);
    cairo_stroke_preserve(m_cr);
    cairo_fill(m_cr);
    cairo_restore(m_cr);

    cairo_append_path(m_cr, path);
    Shade(colour);

    cairo_save(m_cr);
    cairo_append_path(m_cr, path);
    // Clips the highlight to the shape; the restore below lifts the clip again, or the outline
    // would lose its outer half.
    cairo_clip(m_cr);
    Ellipse((x0 + x1) / 2, top + height * 0.12, (x1 - x0) * 0.46, height * 0.3);
    Fill({1, 1, 1, 0.32 * colour.a});
    cairo_restore(m_cr);

    cairo_append_path(m_cr, path);
    Stroke(colour.Darker(0.55), outline);
    cairo_path_destroy(path);
}

void Pen::Glow(double cx, double cy, double radius, Colour colour) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(gradient, 0, colour);
    AddStop(gradient, 0.5, colour.WithAlpha(colour.a * 0.45));
    // Fading to clear at the radius leaves no visible edge where the circle ends.
    AddStop(gradient, 1, colour.WithAlpha(0));
    cairo_set_source(m_cr, gradient);
    Circle(cx, cy, radius);
    cairo_fill(m_cr);
    cairo_pattern_destroy(gradient);
}

}  // namespace zumzum
