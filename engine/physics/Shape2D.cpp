/*
 * Answers sweep, overlap and contact questions for circles and rounded boxes. A sweep shrinks the
 * moving circle to a point and grows the shape by its radius, which leaves a ray test. Sweeps and
 * circle tests against a box first move into the box's own frame, where clamping finds the nearest
 * point, and rotate their results back out. Two boxes are instead compared in world space by their
 * projections on each other's axes. Sweeps need a unit direction, since the ray parameter is
 * reported as a distance.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
struct V {
    double x = 0, y = 0;
    V operator+(V o) const { return {x + o.x, y + o.y}; }
    V operator-(V o) const { return {x - o.x, y - o.y}; }
    V operator*(double s) const { return {x * s, y * s}; }
    double Dot(V o) const { return x * o.x + y * o.y; }
    double SqrLength() const { return Dot(*this); }
};

V From(Vector2 v) {
    return {v.x, v.y};
}
Vector2 To(V v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// A box's own frame: centred, axis-aligned.
struct BoxFrame {
    V center;
    double cos, sin;
    // Points shift by the centre and rotate; directions only rotate. Since (cos, sin) is a unit
    // vector, lengths are the same in both frames.
    explicit BoxFrame(const Shape2D& box) : center(From(box.center)), cos(box.cos), sin(box.sin) {}
    V PointIn(V world) const { return DirectionIn(world - center); }
    V DirectionIn(V w) const { return {cos * w.x + sin * w.y, -sin * w.x + cos * w.y}; }
    V PointOut(V local) const { return DirectionOut(local) + center; }
    V DirectionOut(V l) const { return {cos * l.x - sin * l.y, sin * l.x + cos * l.y}; }
};

V Clamp(V p, V half) {
    return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
}

/// First touch of a ray with a circle of radius `r` about `center`, approaching only; false when the ray
/// starts inside, moves away or passes by.
bool RayCircle(V origin, V dir, V center, double r, double& t) {
    // Solves |m + t·dir| = r for the smaller t, with dir of unit length. From (-5, 0) along (1, 0)
    // to a unit circle at the origin, b = -5, c = 24, disc = 1 and t = 4.
    V m = origin - center;
    double b = m.Dot(dir);
    double c = m.SqrLength() - r * r;
    // A start exactly on the circle has c = 0 and still counts when heading inwards, with t = 0; b
    // = 0 is a slide along the tangent and misses.
    if (c < 0 || b >= 0) return false;
    double disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}

struct LocalHit {
    double t;
    V normal;
    V contactCenter;  // centre of the rounding circle the hit lies on (the hit face's projection otherwise)
};

/// A ray against a rectangle of half extents `half` grown by `r` (a rounded rectangle), in its own frame.
bool RayRoundedBox(V o, V d, V half, double r, LocalHit& hit) {
    V nearest = Clamp(o, half);
    // Needed for r = 0, where a point inside the rectangle is at distance 0 from its clamped self
    // and the strict radius test would let it through.
    bool insideCore = std::fabs(o.x) < half.x && std::fabs(o.y) < half.y;
    if (insideCore || (o - nearest).SqrLength() < r * r) return false;

    const double grown[2] = {half.x + r, half.y + r};
    const double origin[2] = {o.x, o.y};
    const double direction[2] = {d.x, d.y};
    double tMin = -std::numeric_limits<double>::infinity(), tMax = std::numeric_limits<double>::infinity();
    // Clips the ray against the grown rectangle one axis at a time: tMin becomes the latest entry,
    // tMax the earliest exit, and enterAxis the axis whose face is crossed last on the way in.
    int enterAxis = -1;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to this pair of faces never crosses them, so it either misses
            // outright or the axis sets no limit; this also avoids dividing by zero.
            if (std::fabs(origin[axis]) > grown[axis]) return false;
            continue;
        }
        double t1 = (-grown[axis] - origin[axis]) / direction[axis];
        double t2 = (grown[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = axis;
        }
        tMax = std::min(tMax, t2);
    }
    // The entry lies after the exit when the ray passes by, and a negative exit puts the whole
    // rectangle behind the start.
    if (tMin > tMax || tMax < 0) return false;

    auto cornerOf = [&](V p) { return V{p.x > 0 ? half.x : -half.x, p.y > 0 ? half.y : -half.y}; };
    auto corner = [&](V at) {
        V c = cornerOf(at);
        // With no rounding there is no arc to hit, and the normal below divides by r.
        if (r <= 0 || !RayCircle(o, d, c, r, hit.t)) return false;
        hit.normal = (o + d * hit.t - c) * (1 / r);
        hit.contactCenter = c;
        return true;
    };
    if (tMin < 0) {
        // Starts within the grown rectangle but outside the rounded one: touching a face, or in a corner
        // square.
        bool onXFace = std::fabs(o.y) <= half.y, onYFace = std::fabs(o.x) <= half.x;
        if (!onXFace && !onYFace) return corner(o);
        V n = onXFace ? V{o.x > 0 ? 1.0 : -1.0, 0} : V{0, o.y > 0 ? 1.0 : -1.0};
        // Touching a face counts as a hit at distance 0 only when moving into it.
        if (d.Dot(n) >= 0) return false;
        hit = {0, n, Clamp(o, half)};
        return true;
    }
    // The grown rectangle has square corners, so an entry beyond the flat part of a face must be
    // retried against the corner's arc. With half (2, 1) and r 0.5, a ray from (-5, 1.3) along (1,
    // 0) enters at (-2.5, 1.3); 1.3 exceeds 1, so the circle about (-2, 1) decides: t = 2.6,
    // normal (-0.8, 0.6).
    V p = o + d * tMin;
    if (enterAxis == 0 && std::fabs(p.y) <= half.y) {
        hit = {tMin, {direction[0] > 0 ? -1.0 : 1.0, 0}, {direction[0] > 0 ? -half.x : half.x, p.y}};
        return true;
    }
    if (enterAxis == 1 && std::fabs(p.x) <= half.x) {
        hit = {tMin, {0, direction[1] > 0 ? -1.0 : 1.0}, {p.x, direction[1] > 0 ? -half.y : half.y}};
        return true;
    }
    return corner(p);
}
}  // namespace

Aabb2D Shape2D::Bounds() const {
    float ex = radius, ey = radius;
    if (kind == Kind::Box) {
        float c = std::fabs(cos), s = std::fabs(sin);
        // Projects the rotated half extents on the world axes: a quarter turn of (2, 1) gives (1,
        // 2), plus the radius.
        ex += c * halfExtents.x + s * halfExtents.y;
        ey += s * halfExtents.x + c * halfExtents.y;
    }
    return {center.x - ex, center.y - ey, center.x + ex, center.y + ey};
}

bool UnitDirection(Vector2& direction) {
    double length = std::sqrt(double(direction.x) * direction.x + double(direction.y) * direction.y);
    // The negated comparison rejects NaN as well as zero, and the direction is then left
    // unchanged.
    if (!(length > 0) || !std::isfinite(length)) return false;
    direction = To(From(direction) * (1 / length));
    return true;
}

bool SweepCircle(const Shape2D& shape, Vector2 origin, float radius, Vector2 direction, float maxDistance,
                 SweepHit& hit) {
    V o = From(origin), d = From(direction);
    double r = radius;
    if (shape.kind == Shape2D::Kind::Circle) {
        V c = From(shape.center);
        double reach = shape.radius + r, t = 0;
        if (!RayCircle(o, d, c, reach, t) || t > maxDistance) return false;
        V centroid = o + d * t;
        // Two zero radii leave no offset to take a normal from, so it faces back along the sweep.
        V n = reach > 0 ? (centroid - c) * (1 / reach) : d * -1.0;
        hit = {static_cast<float>(t), To(c + n * shape.radius), To(n), To(centroid)};
        return true;
    }
    BoxFrame frame(shape);
    LocalHit local{};
    if (!RayRoundedBox(frame.PointIn(o), frame.DirectionIn(d), From(shape.halfExtents), shape.radius + r,
                       local) ||
        local.t > maxDistance)
        return false;
    V n = frame.DirectionOut(local.normal);
    // The ray ran against the sum of both radii; stepping out by the shape's own radius alone
    // lands on its surface rather than at the moving circle's centre.
    V point = frame.PointOut(local.contactCenter) + n * shape.radius;
    hit = {static_cast<float>(local.t), To(point), To(n), To(o + d * local.t)};
    return true;
}

bool OverlapsCircle(const Shape2D& shape, Vector2 center, float radius) {
    double reach = double(shape.radius) + radius;
    if (shape.kind == Shape2D::Kind::Circle)
        return (From(center) - From(shape.center)).SqrLength() <= reach * reach;
    BoxFrame frame(shape);
    V p = frame.PointIn(From(center));
    // Inside the rectangle the clamp changes nothing, so the distance is 0 and the test holds for
    // any reach, even 0.
    return (p - Clamp(p, From(shape.halfExtents))).SqrLength() <= reach * reach;
}

namespace {
// The point of `box` nearest to `p` and the outward normal there; a point inside leaves by the nearest face.
void NearestOnBox(const Shape2D& box, V p, V& point, V& normal) {
    BoxFrame frame(box);
    V half = From(box.halfExtents);
    V local = frame.PointIn(p);
    V core = Clamp(local, half);
    V away = local - core;
    V n;
    if (away.SqrLength() > 0) {
        n = away * (1 / std::sqrt(away.SqrLength()));
    } else {
        // Inside the rectangle there is no offset to normalize, so the face with the smaller gap
        // wins. With half (2, 1) and local (1.5, 0) the gaps are 0.5 and 1, giving normal (1, 0)
        // and point (2, 0).
        double dx = half.x - std::fabs(local.x), dy = half.y - std::fabs(local.y);
        n = dx <= dy ? V{local.x >= 0 ? 1.0 : -1.0, 0} : V{0, local.y >= 0 ? 1.0 : -1.0};
        core = dx <= dy ? V{n.x * half.x, local.y} : V{local.x, n.y * half.y};
    }
    normal = frame.DirectionOut(n);
    point = frame.PointOut(core) + normal * double(box.radius);
}

// Overlap of two boxes' projections on `axis`; negative when they are apart along it.
double Overlap(const Shape2D& a, const Shape2D& b, V axis) {
    auto extent = [&](const Shape2D& s) {
        V ax{s.cos, s.sin}, ay{-s.sin, s.cos};
        return std::fabs(axis.Dot(ax)) * (s.halfExtents.x + s.radius) +
               std::fabs(axis.Dot(ay)) * (s.halfExtents.y + s.radius);
    };
    // Half-extents of 1 and 1 with centres 1.5 apart along the axis overlap by 0.5.
    return extent(a) + extent(b) - std::fabs(axis.Dot(From(a.center) - From(b.center)));
}
}  // namespace

bool ShapesTouch(const Shape2D& a, const Shape2D& b, Vector2& point, Vector2& normal) {
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        V delta = From(a.center) - From(b.center);
        double reach = double(a.radius) + b.radius, length = std::sqrt(delta.SqrLength());
        if (length > reach) return false;
        // Coincident centres have no direction between them, so up is used.
        V n = length > 0 ? delta * (1 / length) : V{0, 1};
        normal = To(n);
        point = To(From(b.center) + n * double(b.radius));
        return true;
    }
    if (a.kind == Kind::Circle || b.kind == Kind::Circle) {
        const Shape2D& circle = a.kind == Kind::Circle ? a : b;
        const Shape2D& box = a.kind == Kind::Circle ? b : a;
        if (!OverlapsCircle(box, circle.center, circle.radius)) return false;
        V p, n;
        NearestOnBox(box, From(circle.center), p, n);
        // NearestOnBox points from the box to the circle, which is already b to a when the circle
        // is `a`; otherwise it is flipped.
        normal = To(&circle == &a ? n : n * -1.0);
        point = To(p);
        return true;
    }
    // Two rectangles are apart exactly when one of their own side directions separates them, so
    // these four axes suffice. The one with the least overlap becomes the normal; on a tie the
    // earlier axis stays.
    const V axes[4] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
    double least = std::numeric_limits<double>::infinity();
    V n;
    for (V axis : axes) {
        double overlap = Overlap(a, b, axis);
        if (overlap < 0) return false;
        if (overlap < least) {
            least = overlap;
            n = axis;
        }
    }
    // An axis has no preferred sign, so it is turned to point from b towards a.
    if (n.Dot(From(a.center) - From(b.center)) < 0) n = n * -1.0;
    Aabb2D ba = a.Bounds(), bb = b.Bounds();
    normal = To(n);
    // Takes the middle of the area shared by the two bounds: x ranges 0..2 and 1..4 give 1.5.
    point = {(std::max(ba.minX, bb.minX) + std::min(ba.maxX, bb.maxX)) / 2,
             (std::max(ba.minY, bb.minY) + std::min(ba.maxY, bb.maxY)) / 2};
    return true;
}

}  // namespace engine
