// A ball's flight: the prediction by circle cast, the contact filter, bounces and the return to the floor.
#include <gtest/gtest.h>

#include <cmath>

#include "BallFixture.h"
#include "battle/balls/BallMoveReflectively.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace zumzum::test {
namespace {

constexpr int kNormal = 1;
constexpr int kShard = 8;

class BallFlightTest : public BallFixture {
  protected:
    Ball* Launch(int kind, engine::Vector2 from, engine::Vector2 direction) {
        system->AddBall(kind, 1);
        Ball* ball = system->HoldBalls().back();
        engine::Physics2D().SyncTransforms();
        ball->Shoot({from.x, from.y, 0}, direction);
        return ball;
    }
    static float CastRadius() { return kRootScale * GameData::ballRadius * Ball::kCastRadiusFactor; }
};

TEST_F(BallFlightTest, ThePredictionNamesTheWallAheadWithAnAxisNormalAndACentreOffTheSurface) {
    engine::BoxCollider2D* top = Wall("Top", {0, 5.5f}, {20, 1});
    Ball* ball = Launch(kNormal, {0, 0}, {0.6f, 0.8f});
    EXPECT_EQ(ball->nextColliderInstanceID, top->transform()->GetInstanceID());
    EXPECT_EQ(ball->lastColliderInstanceID, engine::ObjectId{});
    EXPECT_FLOAT_EQ(ball->nextColliderNormal.x, 0);
    EXPECT_FLOAT_EQ(ball->nextColliderNormal.y, -1);
    EXPECT_NEAR(ball->hitCentroid.y, 5 - Ball::kCentroidOffsetFactor * CastRadius(), 1e-4f);
}

TEST_F(BallFlightTest, ACastThatStartsInsideAColliderIsAMiss) {
    Wall("Around", {0, 0}, {4, 4});
    Ball* ball = Launch(kNormal, {0, 0}, {0, 1});
    EXPECT_EQ(ball->nextColliderInstanceID, engine::ObjectId{});
}

TEST_F(BallFlightTest, TheContactFilterTakesOnlyThePredictedAndTheLastCollider) {
    engine::BoxCollider2D* right = Wall("Right", {5.5f, 0}, {1, 20});
    engine::BoxCollider2D* top = Wall("Top", {0, 5.5f}, {20, 1});
    engine::BoxCollider2D* other = Wall("Other", {-5.5f, 0}, {1, 20});
    Ball* ball = Launch(kShard, {0, 0}, {1, 0.2f});
    ASSERT_EQ(ball->nextColliderInstanceID, right->transform()->GetInstanceID());
    // A straight ball stops at its first accepted contact, so the status shows what was taken.
    ball->OnCollisionEnter2D(ContactWith(*other));
    EXPECT_EQ(ball->Status(), BallStatus::Shot);
    ball->OnCollisionEnter2D(ContactWith(*top));
    EXPECT_EQ(ball->Status(), BallStatus::Shot);
    ball->OnCollisionEnter2D(ContactWith(*right));
    EXPECT_EQ(ball->Status(), BallStatus::Return);
}

TEST_F(BallFlightTest, AContactWithTheLastColliderStillCountsAndTheSameObjectTwiceCountsOnce) {
    engine::BoxCollider2D* right = Wall("Right", {3.5f, 0}, {1, 20});
    engine::BoxCollider2D* top = Wall("Top", {0, 5.5f}, {20, 1});
    Ball* ball = Launch(kNormal, {0, 0}, {0.6f, 0.8f});
    ball->OnCollisionEnter2D(ContactWith(*right));
    EXPECT_EQ(ball->lastColliderInstanceID, right->transform()->GetInstanceID());
    EXPECT_EQ(ball->nextColliderInstanceID, top->transform()->GetInstanceID());
    const engine::Vector2 afterBounce = ball->Direction();
    EXPECT_LT(afterBounce.x, 0);
    ball->OnCollisionStay2D(ContactWith(*right));
    EXPECT_NEAR(ball->Direction().x, afterBounce.x, 1e-5f) << "the same object twice in a row counts once";
    ball->OnCollisionEnter2D(ContactWith(*top));
    EXPECT_LT(ball->Direction().y, 0);
}

TEST_F(BallFlightTest, ABounceFlipsExactlyOneComponentOfTheDirection) {
    const struct {
        engine::Vector2 wallCenter, wallSize, direction;
        bool flipsX;
    } cases[] = {
        {{5.5f, 0}, {1, 20}, {0.6f, 0.8f}, true},
        {{0, 5.5f}, {20, 1}, {0.6f, 0.8f}, false},
        {{-5.5f, 0}, {1, 20}, {-0.8f, 0.6f}, true},
    };
    for (const auto& c : cases) {
        engine::BoxCollider2D* wall = Wall("Wall", c.wallCenter, c.wallSize);
        Ball* ball = Launch(kNormal, {0, 0}, c.direction);
        ball->OnCollisionEnter2D(ContactWith(*wall));
        const engine::Vector2 d = ball->Direction();
        EXPECT_NEAR(d.x, c.flipsX ? -c.direction.x : c.direction.x, 1e-4f);
        EXPECT_NEAR(d.y, c.flipsX ? c.direction.y : -c.direction.y, 1e-4f);
        EXPECT_NEAR(ball->transform()->position().x, ball->hitCentroid.x, 1e-5f) << "placed at the centre";
        EXPECT_NEAR(ball->transform()->position().y, ball->hitCentroid.y, 1e-5f);
        engine::Object::Destroy(wall->gameObject());
        system->Clear();
        Frames(1);
    }
}

TEST_F(BallFlightTest, ABallInAClosedBoxBouncesAndComesBackToTheFloor) {
    ClosedBox(3, -1, 5);
    BusRecorder<Ball*> recycled(GameEventEnum::recycleBall);
    BusRecorder<engine::Vector3> first(GameEventEnum::FristBallBack);
    Ball* ball = Launch(kNormal, {0, 0}, {0.37f, 0.93f});
    int bounces = 0;
    engine::ObjectId predicted = ball->nextColliderInstanceID;
    for (int step = 0; step < 2000 && ball->Status() == BallStatus::Shot; ++step) {
        Steps(1);
        if (ball->nextColliderInstanceID != predicted) {
            ++bounces;
            predicted = ball->nextColliderInstanceID;
        }
        const engine::Vector3 p = ball->transform()->position();
        ASSERT_TRUE(std::abs(p.x) < 3 && p.y > -1 && p.y < 5) << "stays inside the box at step " << step;
    }
    EXPECT_GE(bounces, 2);
    ASSERT_EQ(first.posts.size(), 1u);
    EXPECT_NEAR(std::get<0>(first.posts[0]).y, -1 + Ball::kCentroidOffsetFactor * CastRadius(), 1e-3f);
    Steps(30);
    EXPECT_EQ(ball->Status(), BallStatus::Hold);
    EXPECT_EQ(recycled.posts.size(), 1u);
}

TEST_F(BallFlightTest, AGrazingPredictionIsDeliveredWhenTheBallReachesItsCentre) {
    // The cast circle (1.2 x the ball) touches the pillar's corner; the ball itself passes it by.
    const float ballRadius = kRootScale * GameData::ballRadius;
    const float gap = (ballRadius + CastRadius()) / 2;
    engine::BoxCollider2D* pillar = Wall("Pillar", {0.5f + gap, 3}, {1, 1});
    Wall("Top", {0, 8.5f}, {20, 1});
    Ball* ball = Launch(kNormal, {0, 0}, {0, 1});
    ASSERT_EQ(ball->nextColliderInstanceID, pillar->transform()->GetInstanceID());
    const engine::ObjectId pillarId = pillar->transform()->GetInstanceID();
    for (int step = 0; step < 60 && ball->lastColliderInstanceID != pillarId; ++step)
        Steps(1);
    ASSERT_EQ(ball->lastColliderInstanceID, pillarId) << "the grazed pillar's contact was delivered";
    EXPECT_LT(ball->transform()->position().y, 2.5f);
    // Without that delivery no later contact would pass the filter and the ball would leave the board.
    for (int step = 0; step < 100 && ball->Direction().y > 0; ++step)
        Steps(1);
    EXPECT_LT(ball->Direction().y, 0) << "bounced off the top wall";
    EXPECT_LT(ball->transform()->position().y, 8);
}

TEST_F(BallFlightTest, APredictedColliderSwitchedOffBeforeTheBallArrivesIsNotDelivered) {
    engine::BoxCollider2D* piece = Wall("Piece", {0, 3}, {1, 1}, BattleLayers::kMonster);
    Wall("Top", {0, 8.5f}, {20, 1});
    Ball* ball = Launch(kNormal, {0, 0}, {0, 1});
    ASSERT_EQ(ball->nextColliderInstanceID, piece->transform()->GetInstanceID());
    piece->SetEnabled(false);
    Steps(20);
    EXPECT_GT(ball->Direction().y, 0) << "flew on";
    EXPECT_GT(ball->transform()->position().y, 3);
}

TEST_F(BallFlightTest, UpdateRayCastPredictsAgainTwoFramesLaterFromWhereTheBallIs) {
    engine::BoxCollider2D* near = Wall("Near", {0, 3}, {1, 1}, BattleLayers::kMonster);
    engine::BoxCollider2D* top = Wall("Top", {0, 8.5f}, {20, 1});
    Ball* ball = Launch(kNormal, {0, 0}, {0, 1});
    ASSERT_EQ(ball->nextColliderInstanceID, near->transform()->GetInstanceID());
    const engine::ObjectId nearId = near->transform()->GetInstanceID();
    engine::Object::Destroy(near->gameObject());
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
    Frames(1, 0.001f);
    EXPECT_EQ(ball->nextColliderInstanceID, nearId);
    Frames(1, 0.001f);
    EXPECT_EQ(ball->nextColliderInstanceID, top->transform()->GetInstanceID());
}

TEST_F(BallFlightTest, PostsOfOneFrameMakeOnePredictionAndAHiddenBallsCutShortOneHoldsNoneBack) {
    engine::BoxCollider2D* near = Wall("Near", {0, 3}, {1, 1}, BattleLayers::kMonster);
    engine::BoxCollider2D* top = Wall("Top", {0, 8.5f}, {20, 1});
    Ball* ball = Launch(kNormal, {0, 0}, {0, 1});
    const engine::ObjectId nearId = near->transform()->GetInstanceID();
    ASSERT_EQ(ball->nextColliderInstanceID, nearId);
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
    // Hidden while its prediction waits: that prediction is dropped.
    ball->gameObject()->SetActive(false);
    Frames(2, 0.001f);
    ball->gameObject()->SetActive(true);
    EXPECT_EQ(ball->nextColliderInstanceID, nearId);
    engine::Object::Destroy(near->gameObject());
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
    Frames(2, 0.001f);
    EXPECT_EQ(ball->nextColliderInstanceID, top->transform()->GetInstanceID());
}

TEST_F(BallFlightTest, ANormalBallDamagesThePieceItBouncesOffAndComesBack) {
    ClosedBox(3, -1, 7);
    BaseMonster* piece = Piece(0, 3, 1000);
    ComboSystem::Instance()->ResetCombo();
    Ball* ball = Launch(kNormal, {0, 0}, {0, 1});
    ASSERT_EQ(ball->nextColliderInstanceID, piece->transform()->GetInstanceID());
    for (int step = 0; step < 200 && ball->Status() == BallStatus::Shot; ++step)
        Steps(1);
    EXPECT_EQ(piece->HP(), 1000 - kAttack);
    EXPECT_EQ(ComboSystem::Instance()->ComboCount(), 1);
    EXPECT_NE(ball->Status(), BallStatus::Shot);
    EXPECT_LT(ball->transform()->position().y, 0);
}

}  // namespace
}  // namespace zumzum::test
