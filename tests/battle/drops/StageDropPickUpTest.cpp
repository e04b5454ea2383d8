/*
 * Checks what a pick-up does with a turn's drops: what is posted, in which order, and what is
 * counted and pooled afterwards. The tests make drops from the fixture's piece, call PickupDrop,
 * let frames run until the flights land and compare the journal with the expected entries. The
 * drop manager's totals, lists and pools are shared state that the tests set and read directly.
 * Where something flies, frames have to run before the results are checked; a turn with nothing to
 * fly is settled inside the call itself.
 */
#include "battle/drops/DropFixture.h"
#include "engine/core/Object.h"

namespace zumzum::test {
namespace {

class StageDropPickUpTest : public DropTest {
  protected:
    void SetUp() override {
        DropTest::SetUp();
        // With a gold factor of 1 this shows as five small coins of ten, so one death adds five
        // flying objects.
        drops->StageSingleMonsterGold = 50;
    }
    /// The add-ball drop objects of the turn.
    std::vector<engine::Ref<engine::GameObject>> AddBalls() {
        // The list is returned by value and holds the entries of the moment of the call; without
        // an add-ball entry it is empty, and at(0) on it throws.
        for (auto& [type, listed] : drops->roundDropList)
            if (type == eDropType::addball) return listed;
        return {};
    }
};

TEST_F(StageDropPickUpTest, TheLastArrivalCallsBackThenGivesTheSkillBallsThenTheGold) {
    // Gold of earlier turns. PickUpFinished carries the total from before the turn's 50 is added,
    // so 7 is posted and 57 is stored.
    drops->totalDropGold = 7;
    drops->DropSkillBall(piece);
    drops->OnMonsterDeath(piece);
    drops->DropSkillBall(piece);
    drops->PickupDrop(NoteCallBack());
    EXPECT_TRUE(journal.empty()) << "the drops are still flying";
    EXPECT_EQ(Shown("drop_"), 7);
    Land();
    EXPECT_EQ(journal, (std::vector<std::string>{"callBack", "GetSkill(2)", "PickUpFinished(7)"}));
    EXPECT_EQ(drops->totalDropGold, 57);
    EXPECT_EQ(Played("GoldAcquire"), 1);
    EXPECT_EQ(Shown("drop_"), 0);
    EXPECT_TRUE(drops->roundDropList.empty());
    EXPECT_EQ(drops->curRoundDropGold + drops->curRoundSkillBallCount, 0);
    EXPECT_EQ(drops->allDropPools[eDropType::gold].size(), 5);
    EXPECT_EQ(drops->allDropPools[eDropType::skill].size(), 2);
}

TEST_F(StageDropPickUpTest, GoldFliesToThePickUpPointAndTakesDistanceOverSpeed) {
    drops->OnMonsterDeath(piece);
    engine::GameObject* coin = drops->roundDropList.at(0).second.at(0).Get();
    // Measured before the pick-up, since the coin moves once frames run.
    const float distance = std::hypot(kPickUpPoint.x - coin->transform()->position().x,
                                      kPickUpPoint.y - coin->transform()->position().y);
    drops->PickupDrop(NoteCallBack());
    // A way of 600 would take 600 / 2000 = 0.3 s, or 18 frames at 60 a second: nothing may be
    // noted after 16, and the callback must be there after 20.
    Frames(static_cast<int>(distance / kFlySpeed * 60) - 2);
    EXPECT_TRUE(journal.empty());
    Frames(4);
    EXPECT_EQ(journal.front(), "callBack");
    EXPECT_FLOAT_EQ(coin->transform()->position().x, kPickUpPoint.x);
}

TEST_F(StageDropPickUpTest, EveryHealthDropHealsOnItsOwnArrivalAfterTheTurnsEnd) {
    // The payload is a whole number, so the fraction is cut and 40 is posted.
    GameData::CurStageHealthVal = 40.5f;
    drops->DropHpHealth(piece);
    drops->PickupDrop(NoteCallBack());
    Land();
    EXPECT_EQ(journal, (std::vector<std::string>{"callBack", "PlayerHealth(40)"}));
    EXPECT_EQ(Played("GoldAcquire"), 0) << "no gold, no sound";
    journal.clear();
    drops->DropHpHealth(piece);
    drops->DropHpHealth(piece);
    // A null callback is accepted. Two drops give two posts of 40, not one of 80.
    drops->PickupDrop(nullptr);
    Land();
    EXPECT_EQ(journal, (std::vector<std::string>{"PlayerHealth(40)", "PlayerHealth(40)"}));
}

TEST_F(StageDropPickUpTest, WhenNothingFliesItCallsBackAndCountsTheTurnsGoldAtOnce) {
    drops->StageSingleMonsterGold = 8;  // below one coin: nothing to fly
    drops->isFristBallBack = true;
    drops->OnMonsterDeath(piece);
    drops->PickupDrop(NoteCallBack());
    // No frame has run yet, so both entries come from inside PickupDrop. The 0 is the gold total
    // before this turn's 8.
    EXPECT_EQ(journal, (std::vector<std::string>{"callBack", "PickUpFinished(0)"}));
    EXPECT_EQ(drops->totalDropGold, 8);
    EXPECT_EQ(drops->curRoundDropGold, 0);
    EXPECT_TRUE(drops->isFristBallBack) << "the turn's records are kept";
    drops->PickupDrop(nullptr);  // no callback given and no gold: nothing at all
    EXPECT_EQ(journal.size(), 2u);

    // The first pick-up set curRoundDropGold to 0, so this one has a skill ball but no gold:
    // GetSkill follows without a second PickUpFinished.
    drops->DropSkillBall(piece);
    drops->PickupDrop(NoteCallBack());
    Land();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"callBack", "PickUpFinished(0)", "callBack", "GetSkill(1)"}));
    EXPECT_EQ(drops->totalDropGold, 8) << "counted once";
}

TEST_F(StageDropPickUpTest, TheResultCountsTheGoldOfATurnNotYetPickedUp) {
    drops->totalDropGold = 30;
    drops->StageSingleMonsterGold = 8;
    drops->OnMonsterDeath(piece);
    const StageResultArgs result = drops->GetStageTotalDropInfo();
    ASSERT_FALSE(result.awardList.empty());
    EXPECT_EQ(result.awardList[0].Count, 38);
}

TEST_F(StageDropPickUpTest, AddBallsFallThenFlyToTheFirstBallBackAndArePooled) {
    // Without this call the manager would not hear the FristBallBack post below.
    drops->RegisterEvent();
    drops->DropAddBall(piece, {0, -500});
    Frames(60);
    engine::GameObject* ball = AddBalls().at(0).Get();
    EXPECT_NEAR(ball->transform()->localPosition().y, -500, 1e-3);
    EXPECT_TRUE(ball->activeSelf()) << "no ball is back yet";
    GEM::instance()->OnEvent(GameEventEnum::FristBallBack, engine::Vector3{100, -500, 0});
    Frames(30);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(drops->allDropPools[eDropType::addball].size(), 1);
    EXPECT_EQ(drops->fristBallPos, (engine::Vector2{100, -500}));

    drops->PickupDrop(NoteCallBack());  // only add-ball drops: nothing flies, the turn is kept
    EXPECT_EQ(journal, (std::vector<std::string>{"callBack"}));
    ASSERT_TRUE(drops->isFristBallBack);
    drops->DropAddBall(piece, {0, -500});
    engine::GameObject* next = AddBalls().back().Get();
    Frames(90);
    EXPECT_FALSE(next->activeSelf()) << "it lands after the first ball is back and flies on at once";
    EXPECT_FLOAT_EQ(next->transform()->position().x, 100);
    drops->RemoveEvent();
    GEM::instance()->OnEvent(GameEventEnum::FristBallBack, engine::Vector3{9, 9, 0});
    EXPECT_EQ(drops->fristBallPos, (engine::Vector2{100, -500}));
}

TEST_F(StageDropPickUpTest, ABattleStartRecyclesWhatTheLastLeftAndItsFlightsChangeNothing) {
    drops->InitDropPool();
    EXPECT_EQ(drops->allDropPools[eDropType::gold].size(), 5);
    drops->DropSkillBall(piece);
    drops->PickupDrop(NoteCallBack());
    // Clear comes while the skill ball is in flight. Land runs the frames that flight would need,
    // yet no post and no count may follow.
    drops->Clear();
    EXPECT_EQ(Shown("drop_"), 0);
    Land();
    EXPECT_TRUE(journal.empty()) << "the old battle's flight landed in the new one";
    EXPECT_EQ(drops->curRoundSkillBallCount, 0);
    EXPECT_EQ(drops->allDropPools[eDropType::gold].size(), 5) << "the pre-built pools serve the battle";

    // A scene left: its pooled objects are gone, and the next drops are built anew.
    engine::Object::Destroy(drops->dropParent->gameObject());
    // Destroy takes effect at the end of the frame, so one frame runs before the new parent is
    // made.
    Frames(1);
    drops->dropParent = engine::GameObject::CreateWith<engine::RectTransform>("drops2")->transform();
    // Clear has to forget pooled objects that went with the old parent, or the next drop would
    // reuse a destroyed one.
    drops->Clear();
    EXPECT_EQ(drops->allDropPools[eDropType::gold].size(), 0);
    drops->OnMonsterDeath(piece);
    EXPECT_EQ(Shown("drop_gold"), 5);
}

}  // namespace
}  // namespace zumzum::test
