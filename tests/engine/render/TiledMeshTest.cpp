// A texture rectangle beyond one picture is cut into one quad per repeat, each with its own part of the
// picture, so a clamping renderer still tiles.
#include "engine/render/TiledMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Each quad as (least corner, greatest corner, least picture coordinate, greatest picture coordinate).
struct Quad {
    Vector2 from, to, uvFrom, uvTo;
    bool operator==(const Quad&) const = default;
};

std::vector<Quad> Quads(const Mesh& mesh) {
    std::vector<Quad> quads;
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4)
        quads.push_back({mesh.vertices[i].position, mesh.vertices[i + 2].position, mesh.vertices[i].uv,
                         mesh.vertices[i + 2].uv});
    return quads;
}

TEST(TiledMeshTest, EachRepeatGetsAQuadWithItsPartOfThePicture) {
    struct Case {
        const char* what;
        Rect rect, uvRect;
        std::vector<Quad> quads;
    };
    const Case cases[] = {
        {"three across",
         {0, 0, 300, 100},
         {0, 0, 3, 1},
         {{{0, 0}, {100, 100}, {0, 0}, {1, 1}},
          {{100, 0}, {200, 100}, {0, 0}, {1, 1}},
          {{200, 0}, {300, 100}, {0, 0}, {1, 1}}}},
        {"half a repeat each side",
         {10, 20, 100, 50},
         {0.5f, 0, 1, 1},
         {{{10, 20}, {60, 70}, {0.5f, 0}, {1, 1}}, {{60, 20}, {110, 70}, {0, 0}, {0.5f, 1}}}},
        {"two rows, negative start",
         {0, 0, 100, 200},
         {0, -0.5f, 1, 1},
         {{{0, 0}, {100, 100}, {0, 0.5f}, {1, 1}}, {{0, 100}, {100, 200}, {0, 0}, {1, 0.5f}}}},
        {"inside one picture",
         {0, 0, 40, 40},
         {0.25f, 0.25f, 0.5f, 0.5f},
         {{{0, 0}, {40, 40}, {0.25f, 0.25f}, {0.75f, 0.75f}}}},
    };
    for (const Case& c : cases) {
        const Mesh mesh = TiledMesh(c.rect, c.uvRect);
        EXPECT_EQ(Quads(mesh), c.quads) << c.what;
        EXPECT_FLOAT_EQ(mesh.Area(), c.rect.width * c.rect.height) << c.what << ": covered once, no gaps";
    }
}

TEST(TiledMeshTest, NothingForAnEmptyRectangleAndOneStretchedQuadForTooManyRepeats) {
    EXPECT_TRUE(TiledMesh({0, 0, 0, 100}, {0, 0, 1, 1}).empty());
    EXPECT_TRUE(TiledMesh({0, 0, 100, 100}, {0, 0, 0, 1}).empty());
    const Mesh huge = TiledMesh({0, 0, 100, 100}, {0, 0, 1000, 1000});
    EXPECT_EQ(huge.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(huge.Area(), 100 * 100);
}

TEST(TiledMeshTest, PictureCoordinatesTooFarOutForWholeStepsAreStretchedOnce) {
    // Past 2^24 a float skips whole numbers, so a repeat's end would equal its start.
    const Rect farOut[] = {{1e8f, 0, 100, 1}, {0, -1e8f, 1, 100}, {-1e8f, 0, 100, 1}};
    for (const Rect& uvRect : farOut) {
        const Mesh mesh = TiledMesh({0, 0, 100, 100}, uvRect);
        EXPECT_EQ(mesh.vertices.size(), 4u) << uvRect.x << "," << uvRect.y;
        EXPECT_FLOAT_EQ(mesh.Area(), 100 * 100) << uvRect.x << "," << uvRect.y;
    }
}

}  // namespace
}  // namespace engine
