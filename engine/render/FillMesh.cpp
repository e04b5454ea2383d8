/*
 * Cuts a rectangle down to its filled part and returns it as a mesh. FillMesh clamps the amount
 * and sends straight fills to Strip; radial ones become a pivot, a start angle and a signed sweep
 * for Wedge. Angles are in degrees, anticlockwise from +x with y upwards, so a clockwise fill has
 * a negative sweep. Texture coordinates are taken against the full rectangle, so the picture is
 * uncovered, not squeezed.
 */
#include "engine/render/FillMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
using Method = Image::FillMethod;
using Origin = Image::FillOrigin;

Vector2 Direction(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

// Where a ray from a point inside the rectangle leaves it.
Vector2 EdgeAlong(Rect rect, Vector2 from, Vector2 dir) {
    // Components this small count as zero. Sine and cosine are rarely exact at right angles, and a
    // ray meant to run along the side it starts on could otherwise leave at distance 0.
    constexpr float kTiny = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    if (dir.x > kTiny) t = std::min(t, (rect.xMax() - from.x) / dir.x);
    if (dir.x < -kTiny) t = std::min(t, (rect.xMin() - from.x) / dir.x);
    if (dir.y > kTiny) t = std::min(t, (rect.yMax() - from.y) / dir.y);
    if (dir.y < -kTiny) t = std::min(t, (rect.yMin() - from.y) / dir.y);
    // The smallest distance is the first side hit: in a 4 x 2 rectangle, from the centre along +x,
    // that is 2. With no direction at all the start point is returned.
    return std::isfinite(t) ? from + dir * t : from;
}

// The wedge swept from `start` degrees (anticlockwise from +x) by `sweep` degrees (negative: clockwise).
Mesh Wedge(Rect rect, Vector2 centre, float start, float sweep) {
    constexpr float kEdge = 1e-3f;
    auto vertex = [&](Vector2 p) { return MeshVertex{p, UvIn(rect, p)}; };
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMin(), rect.yMax()},
                           Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMax(), rect.yMin()}}) {
        Vector2 offset = corner - centre;
        // In a Radial90 fill the pivot is itself a corner and has no angle.
        if (offset.SqrMagnitude() < 1e-12f) continue;
        float angle = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
        // Degrees from the start, counted in the sweep's direction. The added 720 keeps fmod's
        // input positive, as its result takes that sign: start -90, clockwise, corner at 135 gives
        // -225 + 720 = 495, so 135.
        float along = std::fmod((angle - start) * (sweep < 0 ? -1.0f : 1.0f) + 720.0f, 360.0f);
        // Corners on either end of the sweep are left out because the edge points already supply
        // them.
        if (along > kEdge && along < std::fabs(sweep) - kEdge) corners.emplace_back(along, corner);
    }
    // The fan must meet its corners in sweep order, or its triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MeshVertex> fan{vertex(centre), vertex(EdgeAlong(rect, centre, Direction(start)))};
    for (const auto& [along, corner] : corners)
        fan.push_back(vertex(corner));
    fan.push_back(vertex(EdgeAlong(rect, centre, Direction(start + sweep))));
    Mesh mesh;
    mesh.AddFan(fan);
    return mesh;
}

// The outward direction of the origin's side, in degrees.
float SideAngle(Origin origin) {
    switch (origin) {
        case Origin::Bottom:
            return -90;
        case Origin::Right:
            return 0;
        case Origin::Top:
            return 90;
        case Origin::Left:
            return 180;
    }
    return -90;
}

Vector2 SideMiddle(Rect rect, Origin origin) {
    Vector2 c = rect.center();
    switch (origin) {
        case Origin::Bottom:
            return {c.x, rect.yMin()};
        case Origin::Right:
            return {rect.xMax(), c.y};
        case Origin::Top:
            return {c.x, rect.yMax()};
        case Origin::Left:
            return {rect.xMin(), c.y};
    }
    return c;
}

// Radial90's corner for each origin and the direction into the rectangle from it, in degrees.
std::pair<Vector2, float> Corner(Rect rect, Origin origin) {
    // Origins name the corners clockwise from the bottom left.
    switch (origin) {
        case Origin::Bottom:
            return {{rect.xMin(), rect.yMin()}, 45};
        case Origin::Left:
            return {{rect.xMin(), rect.yMax()}, -45};
        case Origin::Top:
            return {{rect.xMax(), rect.yMax()}, -135};
        case Origin::Right:
            return {{rect.xMax(), rect.yMin()}, 135};
    }
    return {{rect.xMin(), rect.yMin()}, 45};
}

Mesh Strip(Rect rect, Method method, Origin origin, float amount) {
    Rect part = rect;
    if (method == Method::Horizontal) {
        part.width = rect.width * amount;
        // Moves the strip to the far side: width 10 at amount 0.3 starts at x = 7.
        if (origin == Origin::Right) part.x = rect.xMax() - part.width;
    } else {
        part.height = rect.height * amount;
        if (origin == Origin::Top) part.y = rect.yMax() - part.height;
    }
    Mesh mesh = Mesh::Quad(part);
    // Replaces the quad's own coordinates, which would fit the whole picture into the strip.
    for (MeshVertex& v : mesh.vertices)
        v.uv = UvIn(rect, v.position);
    return mesh;
}
}  // namespace

Mesh FillMesh(Rect rect, const FillSettings& fill) {
    float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0) return {};
    if (fill.method == Method::Horizontal || fill.method == Method::Vertical)
        return Strip(rect, fill.method, fill.origin, amount);
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    switch (fill.method) {
        case Method::Radial360:
            return Wedge(rect, rect.center(), SideAngle(fill.origin), turn * 360 * amount);
        case Method::Radial180: {
            // A quarter-turn from the origin side's outward direction, against the sweep.
            float start = SideAngle(fill.origin) + turn * 90;
            return Wedge(rect, SideMiddle(rect, fill.origin), start, turn * 180 * amount);
        }
        default: {
            auto [corner, inward] = Corner(rect, fill.origin);
            // Starts 45 degrees before the inward diagonal, which is along a side: clockwise from
            // the bottom left, 45 + 45 = 90, straight up, sweeping down to 0.
            return Wedge(rect, corner, inward - turn * 45, turn * 90 * amount);
        }
    }
}

}  // namespace engine
