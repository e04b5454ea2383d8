// The turn's two board flags: once a ball is back and no piece on the board counts, every ball still in
// flight is called back with animation, whichever flag is set last; nothing is recalled otherwise.
#include <gtest/gtest.h>

#include "../balls/BallFixture.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace zumzum::test {
namespace {

constexpr int kNormal = 1;

class GameDataRecallTest : public BallFixture {
  protected:
    void SetUp() override {
        BallFixture::SetUp();
        ClosedBox(5, -1, 20);
        GameData::SetisFristBallBack(false);
        GameData::SetisHasMonster(true);
    }
    Ball* Fly() {
        system->AddBall(kNormal, 1);
        Ball* ball = system->HoldBalls().back();
        engine::Physics2D().SyncTransforms();
        ball->Shoot({0, 0, 0}, {0.3f, 1});
        return ball;
    }
};

TEST_F(GameDataRecallTest, ABallBackOnABoardWithNothingThatCountsRecallsTheRest) {
    struct Case {
        const char* what;
        bool setBackLast;
        bool back, hasMonster;
        BallStatus after;
    };
    const Case cases[] = {
        {"board cleared after the first ball came back", false, true, false, BallStatus::Return},
        {"first ball back after the board was cleared", true, true, false, BallStatus::Return},
        {"no ball back yet", false, false, false, BallStatus::Shot},
        {"pieces still count", true, true, true, BallStatus::Shot},
    };
    for (const Case& c : cases) {
        GameData::SetisFristBallBack(false);
        GameData::SetisHasMonster(true);
        Ball* ball = Fly();
        ASSERT_EQ(ball->Status(), BallStatus::Shot) << c.what;
        if (c.setBackLast) {
            GameData::SetisHasMonster(c.hasMonster);
            GameData::SetisFristBallBack(c.back);
        } else {
            GameData::SetisFristBallBack(c.back);
            GameData::SetisHasMonster(c.hasMonster);
        }
        EXPECT_EQ(GameData::isFristBallBack(), c.back) << c.what;
        EXPECT_EQ(GameData::isHasMonster(), c.hasMonster) << c.what;
        EXPECT_EQ(ball->Status(), c.after) << c.what;
        system->Clear();
    }
}

TEST_F(GameDataRecallTest, WithEveryBallInHandThereIsNothingToRecall) {
    system->AddBall(kNormal, 2);
    BusRecorder<engine::Vector3> firstBack(GameEventEnum::FristBallBack);
    GameData::SetisFristBallBack(true);
    GameData::SetisHasMonster(false);
    EXPECT_TRUE(firstBack.posts.empty()) << "no ball flew, so none is reported back";
    EXPECT_FALSE(system->isBeganRecycle());
}

}  // namespace
}  // namespace zumzum::test
