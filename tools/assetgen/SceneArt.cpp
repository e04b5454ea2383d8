/*
 * Paints whole scenes and the logo from a small table of colour themes. Background looks up the
 * theme for an id, then paints from the farthest layer to the nearest: sky, clouds, far hills,
 * scenery, near hills, ground and a darkening at the bottom. Positions that vary are derived from
 * a hash of the name, not from a random generator, so no seed or state is kept between calls. The
 * loading scene also gets the logo, which Logo draws in a box of the size it is given.
 */
#include "tools/assetgen/SceneArt.h"

#include <cmath>

#include "tools/assetgen/NameHash.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PlateArt.h"
#include "tools/assetgen/Symbols.h"

namespace zumzum::scenes {
namespace {
constexpr double kPi = 3.14159265358979323846;

enum class Scenery { Trees, Rocks, Dunes, River, Bubbles, Stars };

struct Theme {
    std::string_view id;
    Colour skyTop, skyBottom, far, near, ground;
    Scenery scenery;
};

// The first entry doubles as the fallback in ThemeOf, so moving another theme to the top changes
// how every unknown id looks.
constexpr Theme kThemes[] = {
    {"BackGround_Grass", Colour::Hex(0x8FD3FF), Colour::Hex(0xDDF4FF), Colour::Hex(0x9ED98A),
     Colour::Hex(0x74C46A), Colour::Hex(0x5DAF58), Scenery::Trees},
    {"BackGround_Grass01", Colour::Hex(0x7FC4E8), Colour::Hex(0xCDEBD6), Colour::Hex(0x6FB57A),
     Colour::Hex(0x4E9A5E), Colour::Hex(0x3F8650), Scenery::Trees},
    {"BackGround_Grass02", Colour::Hex(0x9BD8E0), Colour::Hex(0xE0F5EC), Colour::Hex(0x88CBA6),
     Colour::Hex(0x66B58E), Colour::Hex(0x559E7C), Scenery::Rocks},
    {"BackGround_Desert", Colour::Hex(0xFFC98A), Colour::Hex(0xFFF0CF), Colour::Hex(0xF2C98A),
     Colour::Hex(0xE8B46E), Colour::Hex(0xD9A05C), Scenery::Dunes},
    {"BackGround", Colour::Hex(0x9FB8F0), Colour::Hex(0xE3EAFF), Colour::Hex(0x8FA8C8), Colour::Hex(0x7A95B8),
     Colour::Hex(0x6C86A8), Scenery::River},
    {"Bg22", Colour::Hex(0xF3A97A), Colour::Hex(0xFFE2C0), Colour::Hex(0xCF9C78), Colour::Hex(0xB98462),
     Colour::Hex(0xA47254), Scenery::Rocks},
    {"LoadingBg", Colour::Hex(0x4C7BEA), Colour::Hex(0x9BD0FF), Colour::Hex(0x6E9BF0), Colour::Hex(0x5A87E0),
     Colour::Hex(0x4A76D0), Scenery::Bubbles},
    {"Home001", Colour::Hex(0x8FD3FF), Colour::Hex(0xE6F7FF), Colour::Hex(0xA8E09A), Colour::Hex(0x82CC76),
     Colour::Hex(0x6CB964), Scenery::Trees},
    {"Combine01", Colour::Hex(0x5B4A9E), Colour::Hex(0xB7A2E8), Colour::Hex(0x7663B8), Colour::Hex(0x64529F),
     Colour::Hex(0x54448A), Scenery::Stars},
    {"equ_bg_2", Colour::Hex(0xE9A86A), Colour::Hex(0xFFE6C6), Colour::Hex(0xD49A68), Colour::Hex(0xC08658),
     Colour::Hex(0xAB744A), Scenery::Rocks},
    {"TalentBg7", Colour::Hex(0x2E7C8C), Colour::Hex(0x9FE0D8), Colour::Hex(0x4A9FA4), Colour::Hex(0x3C8C92),
     Colour::Hex(0x2F7A80), Scenery::Stars},
    {"TalentBg8", Colour::Hex(0x3A5EA8), Colour::Hex(0xA8C4F0), Colour::Hex(0x5A7CC0), Colour::Hex(0x4A6CB0),
     Colour::Hex(0x3C5C9E), Scenery::Stars},
    {"TalentBg9", Colour::Hex(0x7A3E8C), Colour::Hex(0xE6B2E0), Colour::Hex(0x9A5AA8), Colour::Hex(0x874A96),
     Colour::Hex(0x743C84), Scenery::Stars},
};

// Ids must match in full, so the order of "BackGround" and the longer names that begin with it
// does not matter. The reference stays valid because the table is static.
const Theme& ThemeOf(std::string_view id) {
    for (const Theme& theme : kThemes)
        if (theme.id == id) return theme;
    return kThemes[0];
}

// The gradient spans exactly the rectangle it fills, so two calls that share a border and the
// colour there join without a visible step.
void VerticalGradient(Pen& pen, double top, double bottom, Colour from, Colour to, double width) {
    cairo_t* cr = pen.Cairo();
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    cairo_rectangle(cr, 0, top, width, bottom - top);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// A band of rolling hills whose top waves round `y`.
void Hills(Pen& pen, double width, double height, double y, double wave, double phase, Colour colour) {
    cairo_t* cr = pen.Cairo();
    cairo_move_to(cr, 0, height);
    // 48 straight segments stand in for the curve. A long wave of 1.3 periods across the width is
    // mixed with a shorter one of about 3 periods at 0.4 of its strength, so the crest strays at
    // most 1.4 * wave from y.
    for (int i = 0; i <= 48; ++i) {
        const double x = width * i / 48;
        cairo_line_to(cr, x,
                      y + wave * std::sin(phase + x / width * 2.6 * kPi) +
                          wave * 0.4 * std::sin(phase * 2 + x / width * 6.1 * kPi));
    }
    // The shape is closed along the bottom of the picture, so a band covers everything below its
    // crest and not just a strip.
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    pen.Shade(colour, 0.12, 0.1);
}

void Cloud(Pen& pen, double x, double y, double size) {
    pen.Circle(x, y, size * 0.5);
    pen.Circle(x + size * 0.55, y + size * 0.12, size * 0.38);
    pen.Circle(x - size * 0.55, y + size * 0.15, size * 0.34);
    pen.RoundedRect(x - size * 0.85, y, size * 1.75, size * 0.5, size * 0.25);
    // The puffs and the base overlap within one path. Winding merges them, where even-odd would
    // cut holes, and the single fill keeps the translucent white even instead of denser at the
    // overlaps.
    cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_WINDING);
    pen.Fill({1, 1, 1, 0.75});
    cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
}

void Tree(Pen& pen, double x, double y, double size, Colour leaves) {
    // The trunk reaches from 0.1 of the size above y to 0.4 below it. The crown, painted
    // afterwards, hides its upper end.
    pen.RoundedRect(x - size * 0.08, y - size * 0.1, size * 0.16, size * 0.5, size * 0.05);
    pen.Fill(Colour::Hex(0x8A5A36).WithAlpha(0.8));
    pen.Circle(x, y - size * 0.3, size * 0.36);
    pen.Shade(leaves, 0.2, 0.2);
}

// This function shares its name with the enum. Scenery::Trees still finds the enum, because a name
// before :: is looked up among types and namespaces only.
void Scenery(Pen& pen, const Theme& theme, double width, double height) {
    // Hashes the theme's own id, not the one asked for, so an unknown id gets the same layout of
    // scenery as the fallback theme. Background hashes the requested id for clouds and hills,
    // which can therefore differ.
    const std::uint32_t hash = NameHash::Of(theme.id);
    // Asks for a value between low and high for a numbered slot. The loops below use slot i for x,
    // i + 20 for y and i + 40 for the size, so changing a slot moves or resizes shapes in existing
    // scenes.
    const auto at = [&](std::uint32_t slot, double low, double high) {
        return NameHash::Between(hash, slot, static_cast<float>(low), static_cast<float>(high));
    };
    switch (theme.scenery) {
        case Scenery::Trees:
            for (std::uint32_t i = 0; i < 7; ++i)
                Tree(pen, at(i, 0.02, 0.98) * width, at(i + 20, 0.34, 0.42) * height,
                     width * at(i + 40, 0.1, 0.16), theme.near.Darker(0.12));
            break;
        case Scenery::Rocks:
            for (std::uint32_t i = 0; i < 6; ++i) {
                const double x = at(i, 0.05, 0.95) * width, y = at(i + 20, 0.38, 0.9) * height;
                // Sizes are taken from the width alone, also for the vertical radius, so a tall
                // picture does not stretch the rocks.
                const double size = width * at(i + 40, 0.04, 0.09);
                pen.Ellipse(x, y, size, size * 0.7);
                pen.Shade(theme.ground.Lighter(0.25), 0.2, 0.2);
            }
            break;
        case Scenery::Dunes:
            for (std::uint32_t i = 0; i < 3; ++i) {
                const double x = at(i, 0.1, 0.9) * width, y = at(i + 20, 0.33, 0.4) * height;
                // Both the lengths and the thicknesses follow the width, so the plant keeps its
                // proportions whatever the picture's height.
                pen.RoundedRect(x - width * 0.012, y - width * 0.09, width * 0.024, width * 0.1,
                                width * 0.012);
                pen.RoundedRect(x - width * 0.045, y - width * 0.06, width * 0.02, width * 0.05,
                                width * 0.01);
                cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_WINDING);
                pen.Fill(Colour::Hex(0x6FAE5E).WithAlpha(0.8));
                cairo_set_fill_rule(pen.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
            }
            break;
        case Scenery::River: {
            cairo_t* cr = pen.Cairo();
            // The first curve runs down the left bank and the second back up the right one. The
            // river is 0.16 of the width across at the top and 0.4 at the bottom, which makes it
            // seem to come nearer.
            cairo_move_to(cr, width * 0.42, height * 0.4);
            cairo_curve_to(cr, width * 0.3, height * 0.6, width * 0.7, height * 0.75, width * 0.5, height);
            cairo_line_to(cr, width * 0.9, height);
            cairo_curve_to(cr, width * 1.0, height * 0.75, width * 0.6, height * 0.6, width * 0.58,
                           height * 0.4);
            cairo_close_path(cr);
            pen.Shade(Colour::Hex(0x8CC8F0), 0.2, 0.1);
            pen.RoundedRect(width * 0.25, height * 0.48, width * 0.5, height * 0.03, height * 0.015);
            pen.Fill(Colour::Hex(0xB8A890).WithAlpha(0.85));
            break;
        }
        case Scenery::Bubbles:
            for (std::uint32_t i = 0; i < 14; ++i) {
                const double r = width * at(i + 40, 0.02, 0.07);
                pen.Circle(at(i, 0, 1) * width, at(i + 20, 0.05, 0.95) * height, r);
                pen.Fill({1, 1, 1, 0.16});
            }
            break;
        case Scenery::Stars:
            for (std::uint32_t i = 0; i < 24; ++i) {
                const double r = width * at(i + 40, 0.006, 0.016);
                // Stars keep to the upper 45% of the picture, the part that holds the sky
                // gradient.
                pen.Star(at(i, 0, 1) * width, at(i + 20, 0.02, 0.45) * height, r * 2, r * 0.6, 4);
                pen.Fill({1, 1, 1, 0.6});
            }
            break;
    }
}
}  // namespace

void Background(Pen& pen, std::string_view id, double width, double height) {
    const Theme& theme = ThemeOf(id);
    VerticalGradient(pen, 0, height * 0.45, theme.skyTop, theme.skyBottom, width);
    // The same colour at both ends gives a flat fill, so the picture is covered down to the bottom
    // before the hills are drawn.
    VerticalGradient(pen, height * 0.45, height, theme.skyBottom, theme.skyBottom, width);
    if (theme.scenery != Scenery::Stars && theme.scenery != Scenery::Bubbles) {
        const std::uint32_t hash = NameHash::Of(id);
        // The clouds' heights are fixed steps of 6%, 15% and 24%, so they spread over the sky;
        // only their sideways place and size come from the hash.
        for (std::uint32_t i = 0; i < 3; ++i)
            Cloud(pen, NameHash::Fraction(hash, i) * width, (0.06 + 0.09 * i) * height,
                  width * (0.12 + 0.05 * NameHash::Fraction(hash, i + 9)));
    }
    // The hash shifts the waves for each id, and the offsets 1.7 and 3.1 added below keep the
    // three crests from running in parallel.
    const double phase = NameHash::Fraction(NameHash::Of(id), 77) * 2 * kPi;
    // Every band reaches the bottom of the picture, so the order has to go from the highest crest
    // to the lowest. At height 1000 the crests wave round 330, 420 and 620; drawn last, the far
    // hills would cover the other two.
    Hills(pen, width, height, height * 0.33, height * 0.025, phase, theme.far);
    Scenery(pen, theme, width, height);
    // Drawn after the scenery, so that the near hills cover whatever reaches below their crest,
    // such as the feet of the lower trees.
    Hills(pen, width, height, height * 0.42, height * 0.018, phase + 1.7, theme.near);
    Hills(pen, width, height, height * 0.62, height * 0.012, phase + 3.1, theme.ground);
    // A soft darkening towards the bottom, where the player stands.
    VerticalGradient(pen, height * 0.75, height, {0, 0, 0, 0}, {0, 0, 0, 0.18}, width);
    if (id != "LoadingBg") return;
    pen.Save();
    // The logo draws from its own origin, so the pen is moved first; a tenth of the width on the
    // left centres a box that is 0.8 wide.
    pen.Translate(width * 0.1, height * 0.14);
    Logo(pen, width * 0.8, width * 0.4, false);
    pen.Restore();
}

void Logo(Pen& pen, double width, double height, bool ribbon) {
    const double ball = height * 0.27;
    pen.Glow(width / 2, height * 0.42, height * 0.5, palette::kGold.Lighter(0.5).WithAlpha(0.85));
    // The ball's bounce: a dotted arc from the left that meets the ball.
    for (int dot = 0; dot < 6; ++dot) {
        // Runs from 0 to 5/6 and never reaches 1, so the trail stops short of the ball. The height
        // falls from 0.7 to its least, 0.43, at t = 0.6 and then grows again, and smaller is
        // higher up. The dots also get larger and more opaque towards the ball.
        const double t = dot / 6.0;
        pen.Circle(width * (0.16 + 0.24 * t), height * (0.7 - 0.9 * t + 0.75 * t * t),
                   height * (0.02 + 0.02 * t));
        pen.Fill({1, 1, 1, 0.5 + 0.4 * t});
    }
    symbols::Ball(pen, palette::kDiamond, width / 2, height * 0.4, ball);
    if (ribbon) {
        pen.Save();
        // The ribbon starts at 0.6 of the height while the ball reaches down to 0.67, so it must
        // be drawn after the ball to cross its lower part.
        pen.Translate(width * 0.08, height * 0.6);
        plates::Banner(pen, width * 0.84, height * 0.34, palette::kRed);
        pen.Restore();
    }
    // The points are fractions of the logo's width and height, while the stars' size follows the
    // height alone, so they are not distorted in a wide logo.
    for (const Point& star : {Point{0.28, 0.2}, Point{0.72, 0.16}, Point{0.8, 0.44}}) {
        pen.Star(width * star.x, height * star.y, height * 0.09, height * 0.04, 5);
        pen.Sticker(palette::kGold, height * 0.012);
    }
}

}  // namespace zumzum::scenes
