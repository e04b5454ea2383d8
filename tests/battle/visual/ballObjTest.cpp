/*
 * Checks how a ball changes direction when it hits a wall. The tests call OnCollisionEnter2D with
 * a hand-made contact, so the normal is exact and does not depend on the physics step. The ball
 * travels along its own up axis; a hit mirrors that axis about the wall's normal and sets the
 * velocity to the new direction times the configured speed. Only objects on the wall layer count,
 * so the fixture makes sure that this layer has a name.
 */
#include "battle/visual/ballObj.h"

#include <gtest/gtest.h>

#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "foundation/resources/ResourceFixture.h"

namespace zumzum {
namespace {

using engine::Vector2;

class ballObjTest : public test::ResourceTest {
  protected:
    // The walls' layer: the one the battle named already, else a free one named for the test.
    int envLayer = 9;
    // Layer names outlast a test, so TearDown takes the name back only if this fixture set it.
    bool namedHere = false;

    void SetUp() override {
        ResourceTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        // A negative result means that no layer carries the name yet.
        if (int named = engine::LayerMask::NameToLayer(ballObj::kWallLayer); named >= 0) {
            envLayer = named;
        } else {
            engine::LayerMask::SetLayerName(envLayer, ballObj::kWallLayer);
            namedHere = true;
        }
        engine::GameObject* go = engine::GameObject::Create("ball");
        go->AddComponent<engine::CircleCollider2D>();
        body = go->AddComponent<engine::Rigidbody2D>();
        ball = go->AddComponent<ballObj>();
        wall = engine::GameObject::Create("wall")->AddComponent<engine::BoxCollider2D>();
        wall->gameObject()->SetLayer(envLayer);
        // The ball looks up its body and collider in its first frame, so this must run before a
        // test calls the collision handler directly.
        Frames(1, 0.02f);
    }
    void TearDown() override {
        if (namedHere) engine::LayerMask::SetLayerName(envLayer, "");
        ResourceTest::TearDown();
    }
    void Hit(Vector2 normal) {
        engine::Collision2D hit;
        hit.collider = wall;
        hit.contactCount = 1;
        hit.normal = normal;
        ball->OnCollisionEnter2D(hit);
    }
    /// The world up axis of the ball.
    Vector2 Up() const {
        // Turning (0, 1) by an angle gives (-sin, cos). For -45 degrees that is about (0.707,
        // 0.707).
        float turn = ball->transform()->eulerAngles().z * 3.14159265f / 180;
        return {-std::sin(turn), std::cos(turn)};
    }

    engine::Rigidbody2D* body = nullptr;
    ballObj* ball = nullptr;
    engine::BoxCollider2D* wall = nullptr;
};

TEST_F(ballObjTest, ItLooksUpItsBodyAndColliderAtItsFirstFrame) {
    EXPECT_EQ(ball->m_rigidbody2d, body);
    EXPECT_NE(ball->coller, nullptr);
}

TEST_F(ballObjTest, AWallTurnsItAlongTheReflectionAtTheBallSpeed) {
    ball->transform()->SetEulerAngles({0, 0, -45});  // up points to (+x, +y)
    ball->curCollisionID = 4;
    // The up axis (0.707, 0.707) meets the normal (-1, 0) with a dot product of -0.707, so
    // mirroring flips x and keeps y, giving (-0.707, 0.707).
    Hit({-1, 0});
    EXPECT_EQ(ball->curCollisionID, -1);
    EXPECT_NEAR(Up().x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(Up().y, std::sqrt(0.5f), 1e-5f);
    float speed = GameSceneConfig::Load()->ballMoveSpeed;
    // With a speed of 0 the velocity checks below would pass for a ball that does not move.
    ASSERT_GT(speed, 0);
    EXPECT_NEAR(body->velocity().x, -std::sqrt(0.5f) * speed, 1e-4f);
    EXPECT_NEAR(body->velocity().y, std::sqrt(0.5f) * speed, 1e-4f);
}

TEST_F(ballObjTest, AWallBehindItOrAnotherLayerChangesNothing) {
    // A velocity that no bounce would produce, so any reaction to the hits shows.
    body->SetVelocity({3, 4});
    Hit({0, 1});  // up already leaves the wall
    EXPECT_EQ(body->velocity(), Vector2(3, 4));
    wall->gameObject()->SetLayer(0);
    ball->curCollisionID = 4;
    // This normal faces the ball's up axis and would turn it on the wall layer; layer 0 alone
    // makes the ball ignore it and keep its collision id.
    Hit({0, -1});
    EXPECT_EQ(body->velocity(), Vector2(3, 4));
    EXPECT_EQ(ball->curCollisionID, 4);
}

}  // namespace
}  // namespace zumzum
