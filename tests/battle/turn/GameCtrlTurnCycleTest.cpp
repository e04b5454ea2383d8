// The turn cycle on a tiny stage: the first turn after the entry, the ball phase's end, the monster phase's
// waits and the next layer; the pass check and the player's death.
#include <algorithm>

#include "SkillConfigInfo.gen.h"
#include "battle/skills/SkillSystem.h"
#include "battle/turn/TurnFixture.h"
#include "data/player/Data.h"
#include "services/analytics/LogEvent.h"
#include "support/RecordingAnalyticsSink.h"
#include "ui/panels/PanelSelectSkill.h"

namespace zumzum::test {
namespace {

class TurnCycleTest : public TurnTest {
  protected:
    // Filters the fixture's anchors by monster id, so a boss on the board is left out. The
    // pointers are collected at call time, so a piece spawned later needs a new call.
    static std::vector<BaseMonster*> Slimes() {
        std::vector<BaseMonster*> slimes;
        for (BaseMonster* piece : Anchors())
            if (piece->MonsterID() == kSlime) slimes.push_back(piece);
        return slimes;
    }
    // Posts the wipe-out event for the piece's object instead of dealing damage, so a test picks
    // the exact moment at which the controller hears of a removal.
    static void Remove(BaseMonster* piece) {
        GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, piece->gameObject());
    }
};

TEST_F(TurnCycleTest, ATurnRunsBallPhaseThenTheMonsterWaitsThenTheNextLayer) {
    ctrl->InitEvent();
    // Enter() is not used here because it ticks 0.1 s after Start, which would skip the state
    // checked next. Shooting is switched off first, so a true value later can only come from the
    // turn starting.
    ctrl->SetCanShoot(false);
    ASSERT_TRUE(Start(Layout(3, {Layer({{kSlime}}), Layer({{0, kSlime}}), Layer({{kSlime}})})).has_value());
    EXPECT_FALSE(ctrl->isCanShoot) << "the first turn waits for the entry animations";
    EXPECT_EQ(BallSystem::Instance()->TotalBallCount(), 1);
    Seconds(0.1f);
    ASSERT_TRUE(ctrl->isCanShoot);
    EXPECT_EQ(GameData::CurStageLayer, 2);

    ctrl->SetCanShoot(false);
    // The one ball of the entry plus these two gives 3. No frame runs between EndBallPhase and the
    // checks, so the balls must be added while the phase end is handled, and the counter must drop
    // to 0 or the next turn would add them again.
    ctrl->needAddBalls = 2;
    EndBallPhase();
    EXPECT_EQ(BallSystem::Instance()->TotalBallCount(), 3) << "the turn's extra balls come at its end";
    EXPECT_EQ(ctrl->needAddBalls, 0);
    // Neither attack round found a ready piece, so neither waits its settings time; the slime walks down
    // through the move steps, then the next layer comes.
    Seconds(0.25f);
    EXPECT_EQ(GameData::CurStageLayer, 2) << "the pieces are still moving";
    Seconds(2.0f);
    EXPECT_EQ(GameData::CurStageLayer, 3);
    EXPECT_TRUE(ctrl->isCanShoot);
}

TEST_F(TurnCycleTest, TheLaunchPointMovesToTheFirstReturnedBallAtTheTurnsEnd) {
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    // Set by hand in place of a ball that has landed. The launch point must keep its old x of 0
    // until the ball phase ends.
    ctrl->m_nextStartShootPointX = 120;
    EXPECT_EQ(ctrl->ballStartPoint->localPosition().x, 0);
    EndBallPhase();
    EXPECT_EQ(ctrl->ballStartPoint->localPosition().x, 120);
}

TEST_F(TurnCycleTest, TwoRemovalsWithinTheDelayPostStagePassOnce) {
    BusRecorder<> passes(GameEventEnum::StagePass);
    Enter(Layout(3, {Layer({{kSlime, kSlime}})}));
    const std::vector<BaseMonster*> slimes = Slimes();
    ASSERT_EQ(slimes.size(), 2u);
    Remove(slimes[0]);
    Seconds(0.1f);
    // The second removal comes 0.1 s after the first, inside its 0.2 s delay. The next check is at
    // 0.15 s, before either delay is over; the one after it is at 0.45 s, when both would have run
    // out, so a second post would show up there.
    Remove(slimes[1]);
    Seconds(0.05f);
    EXPECT_TRUE(passes.posts.empty()) << "the check waits 0.2 s";
    Seconds(0.3f);
    EXPECT_EQ(passes.posts.size(), 1u);
    EXPECT_EQ(ctrl->m_gameState, EGameState::ePass);
    EXPECT_TRUE(results.empty());
    // The pass event and the stage result are separate steps: the state is already ePass while the
    // result callback still waits for kResultDelay.
    Seconds(GameCtrl::kResultDelay);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(TurnCycleTest, NoPassWhileLayersRemainOrABossIsLeft) {
    BusRecorder<> passes(GameEventEnum::StagePass);
    Enter(Layout(4, {Layer({{kSlime}}), Layer({{kSlime}})}));
    Remove(Slimes().at(0));
    Seconds(0.5f);
    EXPECT_TRUE(passes.posts.empty()) << "a layer has not spawned yet";

    // A fresh controller gives the boss case its own board. The recorder stays the same, so the
    // last check covers both halves of the test.
    NewController();
    Enter(Layout(4, {Layer({{kSlime}}, {kSpiderQueen})}));
    Remove(Slimes().at(0));
    Seconds(0.5f);
    EXPECT_TRUE(passes.posts.empty()) << "the boss is still on the board";
}

TEST_F(TurnCycleTest, DeathIsActedOnAtTheMoveStepOnly) {
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}}), Layer({{kSlime}})}));
    // The event changes the state at once, but the offer has to wait for the monster phase that
    // EndBallPhase starts below.
    GEM::instance()->OnEvent(GameEventEnum::GameOver);
    EXPECT_EQ(ctrl->m_gameState, EGameState::eOver);
    Seconds(1);
    EXPECT_TRUE(Offers().empty()) << "nothing happens before the monster phase";

    // First death: the offer; taking it lets the player shoot again at once, without a new layer.
    const int layer = GameData::CurStageLayer;
    ctrl->SetCanShoot(false);
    EndBallPhase();
    Seconds(0.25f);
    ASSERT_EQ(Offers().size(), 1u);
    ads->ready = true;
    Offers()[0]->OnVideoResurgenceClick();
    // The sink goes in after the click and before the ad closes, so it records what the reward
    // itself logs. LogEvent owns it from the move on; sink, revive and layers all refer into it
    // and are read only until SetSink(nullptr).
    auto owned = std::make_unique<RecordingAnalyticsSink>();
    const RecordingAnalyticsSink& sink = *owned;
    LogEvent::I().SetSink(std::move(owned));
    ads->Close("succ");
    const auto revive = std::find_if(sink.records.begin(), sink.records.end(),
                                     [](const AnalyticsRecord& r) { return r.eventName == "Level_Revive"; });
    ASSERT_NE(revive, sink.records.end());
    const AnalyticsValue* layers = revive->fields.Find("Level_num");
    ASSERT_NE(layers, nullptr);
    // The event reports one less than CurStageLayer: with a value of 2 the text is "1".
    EXPECT_EQ(ToText(*layers), std::to_string(layer - 1));
    LogEvent::I().SetSink(nullptr);
    EXPECT_EQ(ctrl->m_gameState, EGameState::ePlayering);
    EXPECT_TRUE(ctrl->isCanShoot);
    EXPECT_EQ(GameData::CurStageLayer, layer) << "the interrupted monster phase is not resumed";

    // Second death: no offer, the failed result 1 s later.
    GEM::instance()->OnEvent(GameEventEnum::GameOver);
    // The revive switched shooting back on, so it is switched off again before this ball phase is
    // ended.
    ctrl->SetCanShoot(false);
    EndBallPhase();
    Seconds(0.25f);
    EXPECT_TRUE(Offers().empty()) << "no second offer";
    EXPECT_TRUE(results.empty());
    Seconds(GameCtrl::kFailedResultDelay);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(TurnCycleTest, ADeclinedOfferEndsTheStageFailed) {
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    GEM::instance()->OnEvent(GameEventEnum::GameOver);
    EndBallPhase();
    Seconds(0.25f);
    ASSERT_EQ(Offers().size(), 1u);
    // Closing the panel without an ad leads to the same delayed failed result as a second death.
    Offers()[0]->Btn_Close();
    Seconds(GameCtrl::kFailedResultDelay);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(TurnCycleTest, EarnedPicksOpenTheSkillPickAndAPickedSkillIsTaken) {
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    Data::Instance()->SetisFristSelectSkill(false);
    GEM::instance()->OnEvent(GameEventEnum::GetSkill, 2);
    PanelSelectSkill* pick = engine::FindObjectOfType<PanelSelectSkill>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->showCount, 1) << "two picks: this panel and one more";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Game time stands still while the panel is open, so the choices have to appear on the real
    // clock. These are 60 frames of 0.05 s.
    Seconds(3);
    ASSERT_FALSE(pick->selectList.empty());
    // Read before the click, so the comparison does not depend on what the panel does with its
    // entries once one is taken.
    SkillConfigInfo* chosen = pick->selectList[0]->info;
    pick->selectList[0]->OnSelectSkill();
    EXPECT_EQ(SkillSystem::Instance()->SkillIDs(), std::vector<int>{chosen->m_Id});
}

}  // namespace
}  // namespace zumzum::test
