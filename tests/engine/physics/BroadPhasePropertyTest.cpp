// The grid walk must find exactly what a test of every collider finds, on random scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using zumzum::test::MakeBox;
using zumzum::test::MakeCircle;

class BroadPhasePropertyTest : public zumzum::test::EngineTest {};

// Holds plain pointers in creation order, which the overlap comparison depends on. The engine owns
// the colliders, so a scene is of no use after the next Engine::Reset.
struct Scene {
    std::vector<Collider2D*> colliders;
};

// The reference answer for CircleCast: sweeps against every enabled collider and keeps the nearest
// hit, with no grid involved.
RaycastHit2D BruteForceCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                            float distance) {
    RaycastHit2D best;
    if (!UnitDirection(direction)) return best;
    for (Collider2D* c : scene.colliders) {
        if (!c->isActiveAndEnabled()) continue;
        SweepHit sweep;
        if (!SweepCircle(c->WorldShape(), origin, radius, direction, distance, sweep)) continue;
        // At equal distance the collider created first wins. Without this rule the winner would
        // depend on the order of visiting, which differs between a list and a grid walk.
        if (!best || sweep.distance < best.distance ||
            (sweep.distance == best.distance && c->creationOrder() < best.collider->creationOrder()))
            best = {c, sweep.point, sweep.normal, sweep.centroid, sweep.distance, 0};
    }
    return best;
}

size_t BruteForceHitCount(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                          float distance) {
    size_t count = 0;
    UnitDirection(direction);
    for (Collider2D* c : scene.colliders) {
        SweepHit sweep;
        // The sweep is skipped for disabled colliders, and the truth value adds 0 or 1 to the
        // count.
        count += c->isActiveAndEnabled() &&
                 SweepCircle(c->WorldShape(), origin, radius, direction, distance, sweep);
    }
    return count;
}

std::vector<Collider2D*> BruteForceOverlap(const Scene& scene, Vector2 center, float radius) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : scene.colliders)
        if (c->isActiveAndEnabled() && OverlapsCircle(c->WorldShape(), center, radius)) found.push_back(c);
    return found;  // the scene lists them in creation order
}

// The generator is passed by reference so all draws come from one sequence; adding or moving a
// draw changes every scene after it.
Scene RandomScene(std::mt19937& random, int count, float largest) {
    std::uniform_real_distribution<float> position(-20, 20), size(0.05f, largest), unit(0, 1);
    Scene scene;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate their parts from left to right, so x is drawn before y; as arguments of
        // a function call the order would be open and scenes could differ between compilers.
        Vector2 p{position(random), position(random)};
        if (unit(random) < 0.5f) {
            scene.colliders.push_back(
                MakeBox("box", {.position = p,
                                .size = {size(random), size(random)},
                                .edgeRadius = unit(random) < 0.5f ? 0 : unit(random) * 0.5f,
                                .angle = unit(random) < 0.5f ? 0 : unit(random) * 360}));
        } else {
            // The drawn size is a diameter, so it is halved for the radius.
            scene.colliders.push_back(MakeCircle("circle", p, size(random) / 2));
        }
        // Some stand on a board-like lattice, so that faces line up with cell borders and tie.
        if (unit(random) < 0.3f)
            scene.colliders.back()->transform()->SetPosition({std::round(p.x), std::round(p.y), 0});
    }
    return scene;
}

TEST_F(BroadPhasePropertyTest, GridFindsWhatEveryColliderTestFinds) {
    // The fixed seed makes a failure repeatable, and the trace in the cast loop names the round
    // and cast to look at.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> position(-25, 25), unit(0, 1), angle(0, 6.2831853f);
    const float cellSizes[] = {0.5f, 1.0f, 2.5f, 7.0f};
    int hits = 0, casts = 0;
    for (int round = 0; round < 32; ++round) {
        Engine::Reset();
        // The cell size repeats every four rounds and the shape size every two. Cells of 0.5 and
        // 2.5 therefore meet shapes up to 4, and cells of 1 and 7 meet shapes up to 0.6.
        Physics2D().SetGrid(cellSizes[round % 4], {unit(random), unit(random)});
        // Every other scene holds small shapes, many of them in a single cell.
        Scene scene = RandomScene(random, 60, round % 2 ? 0.6f : 4);
        // Move and switch off a few after they were placed in cells.
        for (int i = 0; i < 10; ++i) {
            Collider2D* c = scene.colliders[size_t(random() % scene.colliders.size())];
            // The range reaches 5 beyond the one used at creation, so some colliders end up
            // outside the area first filled.
            c->transform()->SetPosition({position(random), position(random), 0});
        }
        for (int i = 0; i < 5; ++i)
            scene.colliders[size_t(random() % scene.colliders.size())]->SetEnabled(false);
        // Comes after all moves and before the first query, because the reference reads the
        // current shapes and the grid must describe the same state.
        Physics2D().SyncTransforms();

        for (int i = 0; i < 200; ++i) {
            Vector2 origin{position(random), position(random)};
            float a = angle(random);
            Vector2 direction{std::cos(a), std::sin(a)};
            // Multiples of 20 give (1, 0) and the other multiples of 10 give (0, 1), so one
            // component is exactly zero, which random angles hardly ever produce.
            if (i % 10 == 0) direction = Vector2{float(i % 20 == 0), float(i % 20 != 0)};  // axis-aligned
            // About a fifth of the casts have no radius and so act as plain rays.
            float radius = unit(random) < 0.2f ? 0 : unit(random) * 1.5f;
            if (i % 3 == 0) {
                // Start just clear of a collider, where cells behind and beside the start matter.
                Aabb2D b = scene.colliders[size_t(random() % scene.colliders.size())]->WorldShape().Bounds();
                // Half the longer side, plus the radius, plus up to 0.5. A box of 4 by 2 and a
                // radius of 1 give a start between 3 and 3.5 from its centre.
                float reach = std::max(b.maxX - b.minX, b.maxY - b.minY) / 2 + radius + unit(random) * 0.5f;
                float around = angle(random);
                origin = Vector2{(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2} +
                         Vector2{std::cos(around), std::sin(around)} * reach;
            }
            float distance = unit(random) < 0.2f ? PhysicsWorld2D::kEndless : unit(random) * 60;
            SCOPED_TRACE(testing::Message() << "round " << round << " cast " << i);
            RaycastHit2D expected = BruteForceCast(scene, origin, radius, direction, distance);
            RaycastHit2D actual = Physics2D().CircleCast(origin, radius, direction, distance);
            ++casts;
            // Stops the test at the first mismatch, since the checks below read the expected hit's
            // details against this one.
            ASSERT_EQ(actual.collider, expected.collider);
            if (expected) {
                ++hits;
                // Compared without a tolerance, so the grid cast has to arrive at the very same
                // numbers as the plain sweep, not merely close ones.
                EXPECT_EQ(actual.distance, expected.distance);
                EXPECT_EQ(actual.point, expected.point);
                EXPECT_EQ(actual.normal, expected.normal);
            }
            std::vector<RaycastHit2D> all = Physics2D().CircleCastAll(origin, radius, direction, distance);
            // Only the number of hits and the first one are compared; the order of the rest is
            // left unchecked.
            ASSERT_EQ(all.size(), BruteForceHitCount(scene, origin, radius, direction, distance));
            if (expected) {
                EXPECT_EQ(all.front().collider, expected.collider);
            }

            float overlapRadius = unit(random) * 3;
            // Compares whole lists, so the grid must report each collider once and in creation
            // order, even one that covers several cells.
            EXPECT_EQ(Physics2D().OverlapCircleAll(origin, overlapRadius),
                      BruteForceOverlap(scene, origin, overlapRadius));
        }
    }
    // The scenes are dense enough that both outcomes are common.
    EXPECT_GT(hits, casts / 4);
    // With 32 rounds of 200 casts there are 6400, so the hits must lie between 1600 and 4800. This
    // keeps the test from passing on scenes where nearly everything misses or nearly everything
    // hits.
    EXPECT_LT(hits, casts * 3 / 4);
}

}  // namespace
}  // namespace engine
