// A scatter cell, wired as the battle scene wires it, sends an entering ball on upward at the configured
// speed from where it is, with its next contact predicted along the new line.
#include "battle/monsters/ScatterChessObj.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../balls/BallFixture.h"
#include "battle/GameCtrl.h"
#include "battle/balls/BallMoveDirectly.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace zumzum::test {
namespace {

constexpr int kNormal = 1;

// Fixture with a scatter cell and two walls, one above and one to the right, so that the predicted
// contact shows which way a ball is heading.
class ScatterChessObjTest : public BallFixture {
  protected:
    void SetUp() override {
        BallFixture::SetUp();
        // The scatter cell reaches the ball's velocity through a static hook that the wiring sets.
        // TearDown clears it, so it does not stay set for later tests.
        GameCtrl::WireBattleSeams();
        // The top wall's lower side is at y 2 and the right wall's near side at x 6. A ball sent
        // up at 45 degrees or less drifts about 2 units sideways at most before it meets the top,
        // so the right wall is out of its way.
        top = Wall("Top", {0, 2.5f}, {40, 1});
        right = Wall("Right", {6.5f, 0}, {1, 40});
        scatter = engine::GameObject::Create("Scatter")->AddComponent<ScatterChessObj>();
        scatter->gameObject()->SetLayer(BattleLayers::kMonster);
    }
    void TearDown() override {
        ScatterChessObj::s_setBallVelocity = nullptr;
        BallFixture::TearDown();
    }
    Ball* Fly(engine::Vector2 from, engine::Vector2 direction) {
        system->AddBall(kNormal, 1);
        Ball* ball = system->HoldBalls().back();
        // The colliders must be up to date before the shot, because Shoot already predicts the
        // first contact.
        engine::Physics2D().SyncTransforms();
        ball->Shoot({from.x, from.y, 0}, direction);
        return ball;
    }
    static engine::Vector2 VelocityOf(const Ball& ball) {
        for (const auto& component : ball.Components())
            if (auto* move = dynamic_cast<const BallMoveDirectly*>(component.get())) return move->Velocity();
        return {};
    }

    engine::BoxCollider2D* top = nullptr;
    engine::BoxCollider2D* right = nullptr;
    ScatterChessObj* scatter = nullptr;
};

TEST_F(ScatterChessObjTest, AnEnteringBallLeavesUpwardAtTheBallSpeedWithItsNextContactAhead) {
    // The angle is random, so twenty seeds sample the range and each failure message names its
    // seed.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // Nearly flat: at x 6 the ball has climbed only 0.3, so the right wall is its first
        // contact and the change to the top wall proves a new prediction.
        Ball* ball = Fly({0, 0}, {1, 0.05f});
        ASSERT_EQ(ball->nextColliderInstanceID, right->transform()->GetInstanceID());
        for (int i = 0; i < 5; ++i)
            Steps(1);
        const engine::Vector2 entered = ball->Position2D();

        scatter->OnTriggerEnter2D(*ball->gameObject());

        const engine::Vector2 velocity = VelocityOf(*ball);
        EXPECT_NEAR(velocity.Magnitude(), kSpeed, 1e-3f) << seed;
        // Degrees from straight up, positive to the left: a velocity of {-1, 1} gives 45. The
        // bounds leave half a degree around whole angles from -45 to 44.
        const float degrees = std::atan2(-velocity.x, velocity.y) * engine::Mathf::Rad2Deg;
        EXPECT_GE(degrees, -45.5f) << seed;
        EXPECT_LE(degrees, 44.5f) << seed;
        EXPECT_NEAR(std::round(degrees), degrees, 1e-3f) << seed << ": whole degrees";
        EXPECT_NEAR(ball->Direction().x, velocity.x / kSpeed, 1e-4f) << seed << ": the ball faces its way";
        EXPECT_EQ(ball->nextColliderInstanceID, top->transform()->GetInstanceID())
            << seed << ": the right wall is no longer ahead";
        Steps(1);
        EXPECT_GT(ball->Position2D().y, entered.y) << seed << ": it flies on upward from where it entered";
        system->Clear();
    }
}

TEST_F(ScatterChessObjTest, OnlyAFlyingBallIsRedirected) {
    system->AddBall(kNormal, 1);
    Ball* held = system->HoldBalls().back();
    // On the layer of balls, so that its status is what keeps it from being redirected.
    held->gameObject()->SetLayer(BattleLayers::kBall);
    scatter->OnTriggerEnter2D(*held->gameObject());
    EXPECT_EQ(held->Status(), BallStatus::Hold);
    EXPECT_EQ(VelocityOf(*held), (engine::Vector2{})) << "a ball in hand does not start moving";
}

}  // namespace
}  // namespace zumzum::test
