// The ball system: building and pooling balls, the launch routine, stops and the recall.
#include <gtest/gtest.h>

#include <algorithm>

#include "BallFixture.h"
#include "engine/core/Transform.h"

namespace zumzum::test {
namespace {

constexpr int kNormal = 1;
constexpr int kLightning = 2;
constexpr int kShard = 8;

class BallSystemTest : public BallFixture {};

TEST_F(BallSystemTest, ABuiltBallIsHiddenHeldAndMadeOfItsKindsRow) {
    system->AddBall(kLightning, 1);
    ASSERT_EQ(system->HoldBalls().size(), 1u);
    Ball* ball = system->HoldBalls()[0];
    EXPECT_EQ(ball->ID(), kLightning);
    EXPECT_EQ(ball->Status(), BallStatus::Hold);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(ball->gameObject()->layer(), BattleLayers::BallLayer());
    EXPECT_EQ(ball->transform()->parent(), launchPoint);
    ASSERT_GE(ball->transform()->childCount(), 1);
    EXPECT_EQ(ball->transform()->GetChild(0)->gameObject()->name(), "Effect_Bullet02_LightningBall");
    EXPECT_EQ(ball->Components().size(), 2u);
    EXPECT_EQ(ball->GetBallSystem(), system);
}

TEST_F(BallSystemTest, InitBallPoolBuildsFiveNormalBallsAndAddBallTakesThemBack) {
    system->InitBallPool();
    EXPECT_EQ(system->PooledCount(kNormal), 5);
    BusRecorder<> counts(GameEventEnum::UpdateCurBallCount);
    system->AddBall(kNormal, 2);
    EXPECT_EQ(system->PooledCount(kNormal), 3);
    EXPECT_EQ(system->TotalBallCount(), 2);
    EXPECT_EQ(system->HoldBallCount(), 2);
    EXPECT_EQ(counts.posts.size(), 1u);
}

TEST_F(BallSystemTest, AnUnknownKindBuildsNoBall) {
    system->AddBall(999, 1);
    EXPECT_EQ(system->TotalBallCount(), 0);
    EXPECT_EQ(system->RequestActiveBall(999), nullptr);
}

TEST_F(BallSystemTest, ShotsComeAtTheIntervalTheFirstTooEachWithItsSoundAndPost) {
    system->AddBall(kNormal, 3);
    BusRecorder<Ball*> shots(GameEventEnum::shootBall);
    std::vector<float> shotTimes;
    system->ShootAllBalls({0, 0, 0}, {0, 1});
    for (int frame = 0; frame < 40; ++frame) {
        const size_t before = shots.posts.size();
        Frames(1, 0.01f);
        if (shots.posts.size() > before) shotTimes.push_back(engine::Time::time());
    }
    ASSERT_EQ(shotTimes.size(), 3u);
    EXPECT_NEAR(shotTimes[0], 0.1f, 0.011f);
    EXPECT_NEAR(shotTimes[1], 0.2f, 0.011f);
    EXPECT_NEAR(shotTimes[2], 0.3f, 0.011f);
    const std::vector<Ball*> held = system->HoldBalls();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::get<0>(shots.posts[i]), held[i]);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Shoot"), 3);
}

TEST_F(BallSystemTest, BallsAddedWhileTheLaunchRunsAreShotToo) {
    system->AddBall(kNormal, 2);
    BusRecorder<Ball*> shots(GameEventEnum::shootBall);
    system->ShootAllBalls({0, 0, 0}, {0, 1});
    Frames(15, 0.01f);
    ASSERT_EQ(shots.posts.size(), 1u);
    system->AddBall(kNormal, 1);
    Frames(20, 0.01f);
    EXPECT_EQ(shots.posts.size(), 3u);
}

TEST_F(BallSystemTest, RemoveBallTakesUpToCountOfTheKindFromTheFront) {
    system->AddBall(kNormal, 1);
    system->AddBall(kLightning, 1);
    system->AddBall(kNormal, 1);
    system->AddBall(kLightning, 1);
    EXPECT_EQ(system->RemoveBall(kLightning, 3), 2);
    const std::vector<Ball*> held = system->HoldBalls();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](Ball* b) { return b->ID() == kNormal; }));
    EXPECT_EQ(system->RemoveBall(kNormal, 1), 1);
    EXPECT_EQ(system->TotalBallCount(), 1);
}

TEST_F(BallSystemTest, RemovedBallsGoBackToTheirPoolAndAreHandedOutAgain) {
    system->AddBall(kLightning, 2);
    const std::vector<Ball*> removed = system->HoldBalls();
    ASSERT_EQ(system->RemoveBall(kLightning, 2), 2);
    EXPECT_EQ(system->PooledCount(kLightning), 2);
    for (Ball* ball : removed)
        EXPECT_FALSE(ball->gameObject()->activeSelf());
    system->AddBall(kLightning, 2);
    std::vector<Ball*> again = system->HoldBalls();
    EXPECT_TRUE(std::is_permutation(again.begin(), again.end(), removed.begin(), removed.end()))
        << "the exchanged balls are built anew instead of reused";
    EXPECT_EQ(system->PooledCount(kLightning), 0);
}

TEST_F(BallSystemTest, ARemovedBallInFlightStopsAtOncePostsItsReturnAndIsPooled) {
    system->AddBall(kNormal, 1);
    Ball* ball = system->HoldBalls()[0];
    ball->Shoot({0, 0, 0}, {0, 1});
    ASSERT_EQ(ball->Status(), BallStatus::Shot);
    BusRecorder<Ball*> recycled(GameEventEnum::recycleBall);
    ASSERT_EQ(system->RemoveBall(kNormal, 1), 1);
    EXPECT_EQ(ball->Status(), BallStatus::Hold);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    ASSERT_EQ(recycled.posts.size(), 1u);
    EXPECT_EQ(std::get<0>(recycled.posts[0]), ball);
    EXPECT_EQ(system->PooledCount(kNormal), 1);
    EXPECT_EQ(system->TotalBallCount(), system->HoldBallCount());
}

TEST_F(BallSystemTest, StopWithoutAnimationOnAnUnshotBallChangesAndPostsNothing) {
    system->AddBall(kNormal, 1);
    Ball* ball = system->HoldBalls()[0];
    BusRecorder<Ball*> recycled(GameEventEnum::recycleBall);
    BusRecorder<engine::Vector3> first(GameEventEnum::FristBallBack);
    ball->Stop(false);
    EXPECT_EQ(ball->Status(), BallStatus::Hold);
    EXPECT_TRUE(recycled.posts.empty());
    EXPECT_TRUE(first.posts.empty());
    EXPECT_FALSE(system->isBeganRecycle());
}

TEST_F(BallSystemTest, TheFirstAnimatedStopPostsFristBallBackOnceAndFixesTheRecallPoint) {
    system->AddBall(kNormal, 2);
    const std::vector<Ball*> held = system->HoldBalls();
    held[0]->Shoot({1, 0, 0}, {0, 1});
    held[1]->Shoot({-1, 0, 0}, {0, 1});
    BusRecorder<engine::Vector3> first(GameEventEnum::FristBallBack);
    held[0]->Stop(true);
    held[1]->Stop(true);
    ASSERT_EQ(first.posts.size(), 1u);
    EXPECT_FLOAT_EQ(std::get<0>(first.posts[0]).x, 1);
    EXPECT_FLOAT_EQ(system->RecyclePos().x, 1);
    EXPECT_EQ(held[1]->Status(), BallStatus::Return);
}

TEST_F(BallSystemTest, RecallFliesHeldBallsBackInHalfASecondAndPoolsTemporaryBallsAtOnce) {
    system->AddBall(kNormal, 2);
    const std::vector<Ball*> held = system->HoldBalls();
    held[0]->Shoot({2, 0, 0}, {0, 1});
    held[1]->Shoot({-2, 3, 0}, {0, 1});
    Ball* copy = system->RequestActiveBall(kShard);
    ASSERT_NE(copy, nullptr);
    copy->Shoot({0, 1, 0}, {1, 1});
    BusRecorder<Ball*> recycled(GameEventEnum::recycleBall);

    system->ReturnAllBalls(true);
    EXPECT_EQ(held[0]->Status(), BallStatus::Return);
    EXPECT_EQ(copy->Status(), BallStatus::Hold);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(system->ActiveBalls().empty());
    EXPECT_EQ(system->PooledCount(kShard), 1);
    ASSERT_EQ(recycled.posts.size(), 1u);

    Frames(24, 0.02f);
    EXPECT_EQ(held[1]->Status(), BallStatus::Return);
    Frames(2, 0.02f);
    for (Ball* ball : held) {
        EXPECT_EQ(ball->Status(), BallStatus::Hold);
        EXPECT_FALSE(ball->gameObject()->activeSelf());
        EXPECT_NEAR(ball->transform()->position().x, 2, 1e-4f);
        EXPECT_NEAR(ball->transform()->position().y, 0, 1e-4f);
    }
    EXPECT_EQ(recycled.posts.size(), 3u);
    EXPECT_EQ(system->HoldBallCount(), system->TotalBallCount());
}

TEST_F(BallSystemTest, ATemporaryBallGoesBackToItsPoolHeldAndIsHandedOutHeld) {
    Ball* copy = system->RequestActiveBall(kShard);
    copy->Shoot({0, 0, 0}, {0, 1});
    system->PoolBall(copy);
    EXPECT_EQ(copy->Status(), BallStatus::Hold);
    Ball* again = system->RequestActiveBall(kShard);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->Status(), BallStatus::Hold);
}

TEST_F(BallSystemTest, AStopReenteredFromTheRecyclePostRecyclesOnce) {
    Ball* copy = system->RequestActiveBall(kShard);
    copy->Shoot({0, 0, 0}, {0, 1});
    int posts = 0;
    auto again = engine::Callback<void(Ball*)>::FromLambda([&posts](Ball* ball) {
        ++posts;
        ball->Stop(true);
    });
    GEM::instance()->AddEvent(GameEventEnum::recycleBall, again);
    copy->Stop(true);
    GEM::instance()->RemoveEvent(GameEventEnum::recycleBall, again);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(system->PooledCount(kShard), 1);
}

TEST_F(BallSystemTest, ClearPoolsTheHeldBallsAndEmptiesTheAttributes) {
    system->AddBall(kNormal, 2);
    system->HoldBalls()[0]->Shoot({0, 0, 0}, {0, 1});
    system->SpecialAttribute().ModifyAttribute(1, BallSpecialAttribute::Field::DamageMultiply, 0.5f);
    system->Clear();
    EXPECT_EQ(system->TotalBallCount(), 0);
    EXPECT_EQ(system->PooledCount(kNormal), 2);
    EXPECT_EQ(system->SpecialAttribute().GetAttribute(1, BallSpecialAttribute::Field::DamageMultiply), 0);
}

TEST_F(BallSystemTest, GetBallsPosListsTheFlyingBallsHeldFirst) {
    system->AddBall(kNormal, 2);
    system->HoldBalls()[1]->Shoot({1, 2, 0}, {0, 1});
    Ball* copy = system->RequestActiveBall(kShard);
    copy->Shoot({3, 4, 0}, {0, 1});
    const std::vector<engine::Vector2> positions = system->GetBallsPos();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_FLOAT_EQ(positions[0].x, 1);
    EXPECT_FLOAT_EQ(positions[1].y, 4);
}

TEST_F(BallSystemTest, BasicDamageRoundsDownTheGlobalMultiplierTimesTheAttack) {
    SkillSystem::Instance()->ModifyGlobalAttribute(GlobalAttributeField::BasicDamageMultiply, 0.255f);
    EXPECT_EQ(system->GetBasicDamage(), 125);
    system->m_playerAttack = nullptr;
    EXPECT_EQ(system->GetBasicDamage(), 0);
}

TEST_F(BallSystemTest, ThreePowerUpPicksRaiseAnAttackOfNinetyToExactly117) {
    system->m_playerAttack = [] { return 90; };
    for (int pick = 0; pick < 3; ++pick)
        SkillSystem::Instance()->ModifyGlobalAttribute(GlobalAttributeField::BasicDamageMultiply, 0.1f);
    EXPECT_EQ(system->GetBasicDamage(), 117) << "the float sum of three 0.1f picks is not 0.3";
}

}  // namespace
}  // namespace zumzum::test
