/*
 * Casts a moving circle against boxes and circles in the physics world and checks which collider
 * is reported, where the circle stops and what filters the answer. The geometry is driven by a
 * table: BuildScene places the shapes, and one test walks kCases and compares each cast with its
 * Expected entry. The other tests build small scenes of their own for ties, sorting, masks,
 * triggers, scaling, cast counting and overlap queries. Layer names are registered once for the
 * suite, while the grid is set before each test. Where a transform changes after its collider is
 * made, SyncTransforms runs before the query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using zumzum::test::BoxPlacement;
using zumzum::test::MakeBox;
using zumzum::test::MakeCircle;

// Two distinct layers let a mask select one kind of shape and pass over the other.
constexpr int kWall = 8, kPiece = 9;

class CircleCastTest : public zumzum::test::EngineTest {
  protected:
    // Runs once, before the first test of the suite. GetMask looks layers up by name, so
    // GetMask({"Piece"}) selects layer 9 only after this registration.
    static void SetUpTestSuite() {
        LayerMask::SetLayerName(kWall, "Wall");
        LayerMask::SetLayerName(kPiece, "Piece");
    }
    // The base set-up goes first because the grid is set on the world that Physics2D() returns.
    // Each test then starts with the same cell size, whatever an earlier one used.
    void SetUp() override {
        EngineTest::SetUp();
        Physics2D().SetGrid(2.0f);
    }
};

// The centroid is the circle's centre at the moment of touch, so it equals point + normal × cast
// radius. In the "sharp corner" case that is (-1, 1) + 0.5 × (-0.8, 0.6) = (-1.4, 1.3). A new
// entry has to keep the three vectors consistent in this way.
struct Expected {
    std::string object;
    float distance;
    Vector2 point, normal, centroid;
};

// One row of the table. The direction need not have length 1, the distance is the farthest the
// circle's centre may travel, and an empty hit means that the cast must report nothing.
struct CastCase {
    const char* name;
    Vector2 origin;
    float radius;
    Vector2 direction;
    float distance;
    std::optional<Expected> hit;
};

// One scene, each case in its own region: a sharp 2x2 box at the origin, a rounded one (edge 0.25) at
// (0, 10), a circle of radius 1 at (0, 20), a box turned 45 degrees at (0, 30) and a long wall with its top
// face at y = -10.
void BuildScene() {
    MakeBox("sharp", {.position = {0, 0}, .size = {2, 2}, .layer = kWall});
    MakeBox("rounded", {.position = {0, 10}, .size = {2, 2}, .layer = kWall, .edgeRadius = 0.25f});
    MakeCircle("circle", {0, 20}, 1, kPiece);
    MakeBox("turned", {.position = {0, 30}, .size = {2, 2}, .layer = kWall, .angle = 45});
    MakeBox("wall", {.position = {0, -11}, .size = {40, 2}, .layer = kWall});
}

// Horizontal gap between the cast circle's centre and the rounded corner's centre at touch. The
// radii add up to 0.25 + 0.5 = 0.75 and the path runs 0.3 above the corner centre, so the gap is
// about 0.687 and the centre travels 4 - 0.687 = 3.313.
const float kRoundedDx = std::sqrt(0.75f * 0.75f - 0.3f * 0.3f);
// The same triangle for the round target: the radii add up to 1 + 0.5 = 1.5 and the path runs 1
// above its centre, which leaves about 1.118 and a travel of about 3.882.
const float kCircleDx = std::sqrt(1.5f * 1.5f - 1.0f);
// Also half the diagonal of a 2x2 box, hence how far the turned box's corner reaches from its
// centre.
const float kSqrt2 = std::sqrt(2.0f);
// Moving up and right 0.9 from the rounded box's top-left corner centre (-1, 11): inside the square a
// sharp box of the grown size would fill, outside the rounding (0.25 + 0.5).
const Vector2 kPastRoundedCorner =
    Vector2{-1, 11} + Vector2{-1, 1} * (0.9f / kSqrt2) - Vector2{1, 1} * (5 / kSqrt2);

// Start positions decide several rows. A circle that already overlaps a shape does not hit it, one
// that exactly touches hits at distance 0 when moving in, and one that touches while moving away
// or along the face misses. The grazing rows sit 0.01 either side of the limit y = 1 + 0.5 = 1.5.
// "From beside a rounded corner" starts 0.6 × √2 = 0.849 from the corner centre, just outside the
// 0.75 rounding, so it still has 0.099 to travel.
const CastCase kCases[] = {
    {"face", {-5, 0}, 0.5f, {1, 0}, 10, Expected{"sharp", 3.5f, {-1, 0}, {-1, 0}, {-1.5f, 0}}},
    {"face from above, unnormalised direction",
     {0.2f, 5},
     0.5f,
     {0, -3},
     10,
     Expected{"sharp", 3.5f, {0.2f, 1}, {0, 1}, {0.2f, 1.5f}}},
    {"sharp corner",
     {-5, 1.3f},
     0.5f,
     {1, 0},
     10,
     Expected{"sharp", 3.6f, {-1, 1}, {-0.8f, 0.6f}, {-1.4f, 1.3f}}},
    {"rounded face",
     {-5, 10},
     0.5f,
     {1, 0},
     10,
     Expected{"rounded", 3.25f, {-1.25f, 10}, {-1, 0}, {-1.75f, 10}}},
    {"rounded corner",
     {-5, 11.3f},
     0.5f,
     {1, 0},
     10,
     Expected{"rounded",
              4 - kRoundedDx,
              {-1 - 0.25f * kRoundedDx / 0.75f, 11.1f},
              {-kRoundedDx / 0.75f, 0.4f},
              {-1 - kRoundedDx, 11.3f}}},
    {"cut corner of a rounded box", kPastRoundedCorner, 0.5f, {1, 1}, 10, std::nullopt},
    {"from beside a rounded corner, towards it",
     {-1.6f, 11.6f},
     0.5f,
     {1, -1},
     10,
     Expected{"rounded", 0.6f * kSqrt2 - 0.75f, Vector2{-1, 11} + Vector2{-1, 1} * (0.25f / kSqrt2),
              Vector2{-1, 1} * (1 / kSqrt2), Vector2{-1, 11} + Vector2{-1, 1} * (0.75f / kSqrt2)}},
    {"from beside a rounded corner, away from it", {-1.6f, 11.6f}, 0.5f, {-1, 1}, 10, std::nullopt},
    {"grazing a corner just inside",
     {-5, 1.49f},
     0.5f,
     {1, 0},
     10,
     Expected{"sharp",
              4 - std::sqrt(0.25f - 0.49f * 0.49f),
              {-1, 1},
              {-std::sqrt(0.25f - 0.49f * 0.49f) / 0.5f, 0.98f},
              {-1 - std::sqrt(0.25f - 0.49f * 0.49f), 1.49f}}},
    {"grazing a corner just outside", {-5, 1.51f}, 0.5f, {1, 0}, 10, std::nullopt},
    {"start inside", {0, 0}, 0.5f, {1, 0}, 10, std::nullopt},
    {"start overlapping a face, moving in", {-1.2f, 0}, 0.5f, {1, 0}, 10, std::nullopt},
    {"start touching a face, moving in",
     {-1.5f, 0},
     0.5f,
     {1, 0},
     10,
     Expected{"sharp", 0, {-1, 0}, {-1, 0}, {-1.5f, 0}}},
    {"start touching a face, moving away", {-1.5f, 0}, 0.5f, {-1, 0}, 3, std::nullopt},
    {"parallel to a wall, clear of it", {-15, -9.4f}, 0.5f, {1, 0}, 30, std::nullopt},
    {"parallel to a wall, touching it", {-15, -9.5f}, 0.5f, {1, 0}, 30, std::nullopt},
    {"parallel to a wall, overlapping it", {-15, -9.6f}, 0.5f, {1, 0}, 30, std::nullopt},
    {"straight down onto a wall",
     {5, -5},
     0.5f,
     {0, -1},
     30,
     Expected{"wall", 4.5f, {5, -10}, {0, 1}, {5, -9.5f}}},
    {"circle, head on", {-5, 20}, 0.5f, {1, 0}, 10, Expected{"circle", 3.5f, {-1, 20}, {-1, 0}, {-1.5f, 20}}},
    {"circle, off centre",
     {-5, 21},
     0.5f,
     {1, 0},
     10,
     Expected{"circle",
              5 - kCircleDx,
              {-kCircleDx / 1.5f, 20 + 1 / 1.5f},
              {-kCircleDx / 1.5f, 1 / 1.5f},
              {-kCircleDx, 21}}},
    {"turned box's corner",
     {-5, 30},
     0.5f,
     {1, 0},
     10,
     Expected{"turned", 5 - kSqrt2 - 0.5f, {-kSqrt2, 30}, {-1, 0}, {-kSqrt2 - 0.5f, 30}}},
    {"turned box's face",
     {-5, 35},
     0,
     {1, -1},
     20,
     Expected{"turned",
              (5 * kSqrt2) - 1,
              {-kSqrt2 / 2, 30 + kSqrt2 / 2},
              {-kSqrt2 / 2, kSqrt2 / 2},
              {-kSqrt2 / 2, 30 + kSqrt2 / 2}}},
    {"too short", {-5, 0}, 0.5f, {1, 0}, 3.4f, std::nullopt},
    {"just long enough", {-5, 0}, 0.5f, {1, 0}, 3.5f, Expected{"sharp", 3.5f, {-1, 0}, {-1, 0}, {-1.5f, 0}}},
    {"endless",
     {-500, 0},
     0.5f,
     {1, 0},
     PhysicsWorld2D::kEndless,
     Expected{"sharp", 498.5f, {-1, 0}, {-1, 0}, {-1.5f, 0}}},
    {"zero direction", {-1.5f, 0}, 0.5f, {0, 0}, 10, std::nullopt},
    {"nothing there", {50, 50}, 0.5f, {1, 0}, 10, std::nullopt},
};

// Compares per axis with a tolerance, since many expected values come from square roots. The label
// tells which vector of the current case was off.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(CircleCastTest, CastsAgainstFacesCornersAndCircles) {
    BuildScene();
    for (const CastCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Travel is measured in world units whatever the length of the direction: the row with
        // direction (0, -3) starts at y = 5, stops at y = 1.5 and expects 3.5, not a third of
        // that.
        RaycastHit2D hit = Physics2D().CircleCast(c.origin, c.radius, c.direction, c.distance);
        // ASSERT leaves the whole test at the first mismatch, so an empty hit is never asked for
        // its object below. The rows after the mismatch are then not run.
        ASSERT_EQ(bool(hit), c.hit.has_value());
        if (!c.hit) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.hit->object);
        EXPECT_NEAR(hit.distance, c.hit->distance, 1e-4f);
        ExpectNear(hit.point, c.hit->point, "point");
        ExpectNear(hit.normal, c.hit->normal, "normal");
        ExpectNear(hit.centroid, c.hit->centroid, "centroid");
        // The fraction is travel over the allowed distance, for example 3.5 / 10 = 0.35. An
        // unbounded cast has no such ratio to compare, so it is left out here.
        if (std::isfinite(c.distance)) {
            EXPECT_NEAR(hit.fraction, c.hit->distance / c.distance, 1e-5f);
        }
    }
}

TEST_F(CircleCastTest, StartingInsideOneColliderStillHitsTheNext) {
    MakeBox("around", {.position = {0, 0}, .size = {4, 4}});
    MakeBox("ahead", {.position = {6, 0}, .size = {2, 2}});
    RaycastHit2D hit = Physics2D().CircleCast({0, 0}, 0.5f, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "ahead");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

TEST_F(CircleCastTest, MaskDisabledCollidersAndTriggersFilterTheHits) {
    // Both boxes lie on the path, with faces at x = -1 and x = 4. "front" wins whenever it takes
    // part, so an answer of "back" proves that it was filtered out.
    BoxCollider2D* front = MakeBox("front", {.position = {0, 0}, .size = {2, 2}, .layer = kWall});
    MakeBox("back", {.position = {5, 0}, .size = {2, 2}, .layer = kPiece});
    // Casts anew at each call, so every check sees the state left by the lines just before it. All
    // layers are let in, which leaves the collider's own state as the only filter.
    auto first = [] { return Physics2D().CircleCast({-5, 0}, 0.5f, {1, 0}, 20, LayerMask::kAllLayers); };

    EXPECT_EQ(
        Physics2D().CircleCast({-5, 0}, 0.5f, {1, 0}, 20, LayerMask::GetMask({"Piece"})).gameObject()->name(),
        "back");
    // A mask without bits matches no layer, even with two boxes in the way.
    EXPECT_FALSE(Physics2D().CircleCast({-5, 0}, 0.5f, {1, 0}, 20, 0));
    EXPECT_EQ(first().gameObject()->name(), "front");

    // Enabling and disabling count for the next cast with no sync in between, and so does
    // switching the whole object on and off.
    front->SetEnabled(false);
    EXPECT_EQ(first().gameObject()->name(), "back");
    front->SetEnabled(true);
    EXPECT_EQ(first().gameObject()->name(), "front");
    front->gameObject()->SetActive(false);
    EXPECT_EQ(first().gameObject()->name(), "back");
    front->gameObject()->SetActive(true);

    // Triggers are hit like solid colliders until the world is told otherwise, so the first check
    // has to come before SetQueriesHitTriggers(false).
    front->SetIsTrigger(true);
    EXPECT_EQ(first().gameObject()->name(), "front");
    Physics2D().SetQueriesHitTriggers(false);
    EXPECT_EQ(first().gameObject()->name(), "back");
}

TEST_F(CircleCastTest, EqualDistancesGoToTheEarlierCollider) {
    // The later one is placed where the walk meets it first (a lower cell).
    MakeBox("earlier", {.position = {0, 0.9f}, .size = {2, 2}});
    // At y = 0 the path meets both boxes, which span -0.1 to 1.9 and -1.9 to 0.1. Both left faces
    // are at x = -1, so both distances are exactly 3.5 and only the creation order can separate
    // them.
    MakeBox("later", {.position = {0, -0.9f}, .size = {2, 2}});
    EXPECT_EQ(Physics2D().CircleCast({-5, 0}, 0.5f, {1, 0}, 20).gameObject()->name(), "earlier");
    // The full list has to break the tie in the same way as the single cast.
    std::vector<RaycastHit2D> all = Physics2D().CircleCastAll({-5, 0}, 0.5f, {1, 0}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name(), "earlier");
    EXPECT_EQ(all[1].gameObject()->name(), "later");
}

// The boxes and the circle are made out of order so that creation order cannot pass for sorting.
// The centre stops after 3.5 at "first", about 8.13 at "second" (offset 0.5, radii 0.5 + 0.5) and
// 11.5 at "third". "behind origin" ends at x = -7, behind the starting circle's edge at -5.5.
TEST_F(CircleCastTest, CastAllListsEveryHitNearestFirst) {
    MakeBox("third", {.position = {8, 0}, .size = {2, 2}});
    MakeBox("first", {.position = {0, 0}, .size = {2, 2}});
    MakeCircle("second", {4, 0.5f}, 0.5f);
    MakeBox("behind origin", {.position = {-8, 0}, .size = {2, 2}});
    std::vector<RaycastHit2D> all = Physics2D().CircleCastAll({-5, 0}, 0.5f, {1, 0}, 20);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "first");
    EXPECT_EQ(all[1].gameObject()->name(), "second");
    EXPECT_EQ(all[2].gameObject()->name(), "third");
}

TEST_F(CircleCastTest, ScaleOffsetAndParentsPlaceTheShape) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetPosition({10, 0, 0});
    BoxCollider2D* box = MakeBox("scaled", {.position = {0, 0}, .size = {1, 1}});
    // With false the local position (0, 0) is kept, so the box lands on the parent at x = 10
    // instead of staying at the world origin.
    box->transform()->SetParent(parent->transform(), false);
    box->SetOffset({0.5f, 0});
    // Parenting changed the box's place through its transform, so the world has to read the
    // transforms before the cast.
    Physics2D().SyncTransforms();
    // Centre at 10 + 2 × 0.5 = 11, half width 2 × 0.5 = 1.
    RaycastHit2D hit = Physics2D().CircleCast({0, 0}, 0.5f, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.point.x, 10);

    CircleCollider2D* circle = MakeCircle("round", {0, 0}, 0.5f);
    circle->transform()->SetParent(parent->transform(), false);
    // A circle stays round under uneven scale by taking the larger factor. Its left edge is
    // therefore at 10 - 3 = 7, where using the x scale alone would give 10 - 1 = 9.
    circle->transform()->SetLocalScale({1, 3, 1});
    circle->transform()->SetLocalPosition({0, 5, 0});
    Physics2D().SyncTransforms();
    // Centre (10, 10), radius 0.5 × 2 × max(1, 3) = 3.
    hit = Physics2D().CircleCast({0, 10}, 0, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.point.x, 7);
}

// Counts the difference from a starting value, so earlier casts do not matter. The hit, the miss,
// the cast without a direction and the CircleCastAll add one each, which makes 4, while the two
// overlap queries add nothing.
TEST_F(CircleCastTest, CastCountCountsEveryCastAndNoOverlapQuery) {
    BuildScene();
    PhysicsWorld2D& world = Physics2D();
    const uint64_t before = world.castCount();
    world.CircleCast({-5, 0}, 0.5f, {1, 0});    // a hit
    world.CircleCast({-5, 100}, 0.5f, {1, 0});  // a miss
    world.CircleCast({-5, 0}, 0.5f, {0, 0});    // no direction
    world.CircleCastAll({-5, 0}, 0.5f, {1, 0});
    world.OverlapCircleAll({0, 0}, 3);
    world.OverlapPoint({0, 0});
    EXPECT_EQ(world.castCount() - before, 4u);
}

TEST_F(CircleCastTest, OverlapQueriesFindWhatTheyTouch) {
    BoxCollider2D* box = MakeBox("box", {.position = {0, 0}, .size = {2, 2}, .layer = kWall});
    CircleCollider2D* circle = MakeCircle("circle", {3, 0}, 1, kPiece);
    EXPECT_EQ(Physics2D().OverlapPoint({0.5f, 0.5f}), box);
    EXPECT_EQ(Physics2D().OverlapPoint({1, 1}), box) << "the border belongs to the shape";
    EXPECT_EQ(Physics2D().OverlapPoint({1.5f, 0}), nullptr);
    // The point is 0.5 from both the box's face at x = 1 and the circle's edge at x = 2, so both
    // are touched. The single result is the box, which was made first.
    EXPECT_EQ(Physics2D().OverlapCircle({1.5f, 0}, 0.5f), box);
    // Both shapes are within 0.6, and the list is compared in order: box, then circle.
    EXPECT_EQ((Physics2D().OverlapCircleAll({1.5f, 0}, 0.6f)), (std::vector<Collider2D*>{box, circle}));
    EXPECT_EQ(Physics2D().OverlapCircle({1.5f, 0}, 0.6f, LayerMask::GetMask({"Piece"})), circle);
    // The square around this query circle would cover the corner at (1, 1), so only a test of the
    // true distance gives a miss.
    EXPECT_EQ(Physics2D().OverlapCircle({1.5f, 1.5f}, 0.7f), nullptr) << "the box's corner is 0.707 away";
}

}  // namespace
}  // namespace engine
