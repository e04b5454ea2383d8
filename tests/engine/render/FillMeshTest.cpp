// Filled images: which part of the rectangle each fill method, origin and direction draws.
#include "engine/render/FillMesh.h"

#include <gtest/gtest.h>

#include <string>

namespace zumzum::test {
namespace {

using engine::FillMesh;
using engine::Mesh;
using engine::Vector2;
using Method = engine::Image::FillMethod;
using Origin = engine::Image::FillOrigin;

// Builds fill meshes and checks them in two independent ways: by total area, and by sample points
// that some triangle must or must not cover. The case table gives the method, origin, turning
// sense, amount and points, and Covers answers the point question from the index list alone. The
// other tests try the ends of the amount range for the listed methods and origins, and a rectangle
// away from the zero point. With a side of 100 the full area is 10000 and a picture coordinate is
// simply the position divided by 100; y grows upward, so Bottom is y 0.
constexpr engine::Rect kSquare{0, 0, 100, 100};

// The sign of each cross product says on which side of an edge the point lies, and a point is
// inside when the three signs don't conflict. That works for either winding. A zero counts with
// both signs, so a point on an edge is covered, and sample points meant to be outside must stay
// clear of the edges.
bool Covers(const Mesh& mesh, Vector2 p) {
    auto side = [](Vector2 a, Vector2 b, Vector2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    // The sum is on the left because size() is unsigned: subtracting 2 from the size of an empty
    // mesh would wrap to a huge limit.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                c = mesh.vertices[mesh.indices[i + 2]].position;
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(FillMeshTest, EachMethodDrawsItsPartOfTheRectangle) {
    struct Case {
        const char* label;
        Method method;
        Origin origin;
        bool clockwise;
        float amount;
        // For the radial cases the amounts give sweeps in steps of 45 degrees, where the share of
        // the angle equals the share of the square. Other sweeps differ: 36 degrees from the
        // centre, a tenth of a turn, cuts off about 908 of 10000 and not 1000.
        float area;  // as a fraction of the rectangle
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {"horizontal from the left", Method::Horizontal, Origin::Left, true, 0.3f, 0.3f, {10, 50}, {40, 50}},
        {"horizontal from the right",
         Method::Horizontal,
         Origin::Right,
         true,
         0.3f,
         0.3f,
         {90, 50},
         {60, 50}},
        {"vertical from the bottom",
         Method::Vertical,
         Origin::Bottom,
         true,
         0.25f,
         0.25f,
         {50, 10},
         {50, 30}},
        {"vertical from the top", Method::Vertical, Origin::Top, true, 0.25f, 0.25f, {50, 90}, {50, 70}},
        {"full turn from the bottom, clockwise",
         Method::Radial360,
         Origin::Bottom,
         true,
         0.25f,
         0.25f,
         {25, 25},
         {75, 25}},
        {"full turn from the bottom, anticlockwise",
         Method::Radial360,
         Origin::Bottom,
         false,
         0.25f,
         0.25f,
         {75, 25},
         {25, 25}},
        {"full turn from the top, a quarter",
         Method::Radial360,
         Origin::Top,
         true,
         0.25f,
         0.25f,
         {75, 75},
         {25, 75}},
        {"full turn from the top, a half",
         Method::Radial360,
         Origin::Top,
         true,
         0.5f,
         0.5f,
         {75, 25},
         {25, 50}},
        {"full turn from the left, an eighth",
         Method::Radial360,
         Origin::Left,
         true,
         0.125f,
         0.125f,
         {10, 70},
         {10, 30}},
        {"full turn, three quarters", Method::Radial360, Origin::Top, true, 0.75f, 0.75f, {25, 25}, {25, 75}},
        {"half turn on the bottom, clockwise",
         Method::Radial180,
         Origin::Bottom,
         true,
         0.5f,
         0.5f,
         {25, 50},
         {75, 50}},
        {"half turn on the bottom, anticlockwise",
         Method::Radial180,
         Origin::Bottom,
         false,
         0.5f,
         0.5f,
         {75, 50},
         {25, 50}},
        {"half turn on the left", Method::Radial180, Origin::Left, true, 0.5f, 0.5f, {50, 75}, {50, 25}},
        {"quarter turn round the bottom-left corner",
         Method::Radial90,
         Origin::Bottom,
         true,
         0.5f,
         0.5f,
         {25, 75},
         {75, 25}},
        {"quarter turn round it anticlockwise",
         Method::Radial90,
         Origin::Bottom,
         false,
         0.5f,
         0.5f,
         {75, 25},
         {25, 75}},
        {"quarter turn round the top-right corner",
         Method::Radial90,
         Origin::Top,
         true,
         0.5f,
         0.5f,
         {75, 25},
         {25, 75}},
    };
    for (const Case& c : cases) {
        Mesh mesh = FillMesh(kSquare, {c.method, c.origin, c.clockwise, c.amount});
        // An eighth of a full turn from the left is the triangle (50,50), (0,50), (0,100), with
        // area 1250, which is 0.125 of 10000.
        EXPECT_NEAR(mesh.Area(), c.area * 10000, 1) << c.label;
        EXPECT_TRUE(Covers(mesh, c.inside)) << c.label;
        EXPECT_FALSE(Covers(mesh, c.outside)) << c.label;
        for (const engine::MeshVertex& v : mesh.vertices) {
            // A partly filled picture is cut, not squeezed: a vertex at x 30 must carry 0.3, even
            // when it is the right edge of what is drawn.
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4f) << c.label << ": the picture stays in place";
            EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-4f) << c.label;
        }
    }
}

TEST(FillMeshTest, NothingAndEverything) {
    for (Method method :
         {Method::Horizontal, Method::Vertical, Method::Radial90, Method::Radial180, Method::Radial360}) {
        for (Origin origin : {Origin::Bottom, Origin::Right, Origin::Top, Origin::Left}) {
            const std::string label =
                std::to_string(static_cast<int>(method)) + "/" + std::to_string(static_cast<int>(origin));
            EXPECT_TRUE(FillMesh(kSquare, {method, origin, true, 0}).empty()) << label;
            EXPECT_TRUE(FillMesh(kSquare, {method, origin, true, -1}).empty()) << label;
            EXPECT_NEAR(FillMesh(kSquare, {method, origin, true, 1}).Area(), 10000, 1) << label;
            // An amount above 1 acts as 1, and turning the other way must cover the same whole
            // rectangle.
            EXPECT_NEAR(FillMesh(kSquare, {method, origin, false, 2}).Area(), 10000, 1) << label;
        }
    }
}

TEST(FillMeshTest, AnOffsetRectangleKeepsItsPlace) {
    // The rectangle spans x -40 to 40 and y 200 to 220. Half a turn clockwise from the top leaves
    // the right half, x 0 to 40, so the area is 40 * 20 = 800.
    Mesh mesh = FillMesh({-40, 200, 80, 20}, {Method::Radial360, Origin::Top, true, 0.5f});
    EXPECT_NEAR(mesh.Area(), 800, 0.5f);
    engine::Rect bounds = mesh.Bounds();
    EXPECT_NEAR(bounds.x, 0, 1e-3f);
    EXPECT_NEAR(bounds.y, 200, 1e-3f);
    EXPECT_NEAR(bounds.width, 40, 1e-3f);
    EXPECT_NEAR(bounds.height, 20, 1e-3f);
}

}  // namespace
}  // namespace zumzum::test
