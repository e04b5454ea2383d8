#pragma once
// The drawing kit every picture is made with, over a cairo context: paths of rounded shapes, and the few
// ways the art paints a path (a flat fill, a soft top-to-bottom shade, an outline, and the "sticker" look of
// shadow, shade, gloss and outline that every raised shape shares).
#include <cairo.h>

#include <initializer_list>

#include "tools/assetgen/Colour.h"

namespace zumzum {

struct Point {
    double x = 0, y = 0;
};

class Pen {
  public:
    /// Draws on `surface` until destroyed.
    explicit Pen(cairo_surface_t* surface);
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen();

    cairo_t* Cairo() const { return m_cr; }

    /// Maps a 100 x 100 box, centred, onto the largest square of a `width` x `height` area: icons are
    /// authored in that box.
    void UseIconBox(double width, double height);
    void Save() { cairo_save(m_cr); }
    void Restore() { cairo_restore(m_cr); }
    void Translate(double x, double y) { cairo_translate(m_cr, x, y); }
    void Scale(double x, double y) { cairo_scale(m_cr, x, y); }
    void Rotate(double degrees);

    // Paths, added to the current one.
    void RoundedRect(double x, double y, double width, double height, double radius);
    void Circle(double cx, double cy, double radius);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Polygon(std::initializer_list<Point> points);
    /// A star of `points` tips, the first straight up.
    void Star(double cx, double cy, double outer, double inner, int points);
    /// A closed shape through `points`, smoothed into curves between the midpoints of its sides.
    void Blob(std::initializer_list<Point> points);

    // Painting the current path; each clears it.
    void Fill(Colour colour);
    /// The path filled from `colour` lightened at its top to darkened at its bottom.
    void Shade(Colour colour, double light = 0.35, double dark = 0.25);
    void Stroke(Colour colour, double width);
    /// Soft drop shadow, shade, a gloss on the upper part and a dark outline `outline` wide.
    void Sticker(Colour colour, double outline);
    /// A radial glow from `colour` at the centre to transparent at `radius`.
    void Glow(double cx, double cy, double radius, Colour colour);

  private:
    cairo_t* m_cr;
};

}  // namespace zumzum
