// Leaving a battle the way a player can: a death left through pause, Home and Leave settles the stage as a
// loss exactly once and leaves no revive offer behind; the offer covers the display, so its pause button
// cannot be reached while the offer is up; a pass stands against a later hit and against leaving before its
// result.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/balls/Ball.h"
#include "battle/drops/StageDropManager.h"
#include "battle/player/PlayerCtrl.h"
#include "data/player/LocalData.h"
#include "engine/core/FindObjects.h"
#include "services/analytics/LogEvent.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/UiDriver.h"
#include "tests/ui/panels/BattleHudFixture.h"
#include "ui/panels/PanelPause.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelResurgence.h"

namespace zumzum::test {
namespace {

constexpr const char* kPause = "Canvas/Overlay/PanelPause";
constexpr const char* kHome = "Canvas/Overlay/PanelPause/Window/Btn_Home";
constexpr const char* kLeave = "Canvas/Overlay/PanelQuitTips/Window/Btn_Exit";
constexpr const char* kDecline = "Canvas/LayerWindowUI/PanelResurgence/btn_close";
constexpr int kDroppedGold = 40;
constexpr int kDroppedExp = 3;

class BattleLeaveTest : public BattleHudTest {
  protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        analytics = sink.get();
        LogEvent::I().SetSink(std::move(sink));
        LocalData::SetWinStreak(3);
        gold = data().Gold();
        exp = data().CurrExp();
        StageDropManager::instance()->totalDropGold = kDroppedGold;
        StageDropManager::instance()->totalExp = kDroppedExp;
    }
    void TearDown() override {
        LogEvent::I().SetSink(nullptr);
        BattleHudTest::TearDown();
    }

    /// The player's health runs out during the turn.
    static void Die() { GEM::instance()->OnEvent(GameEventEnum::GameOver); }
    /// The turn's balls are all back: the monster phase runs, and on a death it opens the offer.
    void EndTurnUntilOffered() {
        GEM::instance()->OnEvent(GameEventEnum::recycleBall, static_cast<Ball*>(nullptr));
        for (int i = 0; i < 200 && Offers() == 0; ++i)
            Step();
        ASSERT_EQ(Offers(), 1) << "the revive offer opened";
        Step(6);  // its open transition
    }
    /// Pause, Home and Leave, each tapped where the player sees it.
    void PauseHomeLeave() {
        UiDriver::Tap(*ctrl->btn_pause);
        ASSERT_NE(UiDriver::Find<PanelPause>(kPause), nullptr) << "the pause opened";
        UiDriver::Tap(kHome);
        UiDriver::Tap(kLeave);
        Step(40);  // the bar leaves the battle, builds the home and goes
    }
    static int Offers() {
        int open = 0;
        for (PanelResurgence* offer : engine::FindObjectsOfType<PanelResurgence>(true))
            if (!offer->gameObject()->IsDestroyRequested()) ++open;
        return open;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const AnalyticsRecord& record : analytics->records)
            if (record.eventName == event) ++n;
        return n;
    }
    /// The stage was settled once as a loss: its record, the streak reset, its gold and experience.
    void ExpectOneLoss() {
        EXPECT_EQ(Count("Level_Fail"), 1);
        EXPECT_EQ(Count("Level_Victory"), 0);
        EXPECT_EQ(LocalData::WinStreak(), 0);
        EXPECT_EQ(data().Gold(), gold + kDroppedGold);
        EXPECT_EQ(data().CurrExp(), exp + kDroppedExp);
    }

    RecordingAnalyticsSink* analytics = nullptr;
    int gold = 0;
    int exp = 0;
};

TEST_F(BattleLeaveTest, ADeathLeftThroughPauseHomeLeaveIsALossSettledOnceWithNoOfferLeft) {
    Die();
    PauseHomeLeave();
    ExpectOneLoss();
    Step(200);  // ten seconds on the home screen
    EXPECT_EQ(Offers(), 0) << "no offer opens for a battle that is gone";
    ExpectOneLoss();
}

TEST_F(BattleLeaveTest, TheOfferCoversTheDisplaySoItsPauseButtonTakesNoTap) {
    Die();
    EndTurnUntilOffered();
    UiDriver::Tap(*ctrl->btn_pause);
    EXPECT_EQ(UiDriver::Find<PanelPause>(kPause), nullptr) << "the offer's dim took the tap";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Offers(), 1);
}

TEST_F(BattleLeaveTest, LeavingInTheSecondBeforeTheFailedResultSettlesTheLossOnce) {
    Die();
    EndTurnUntilOffered();
    UiDriver::Tap(kDecline);
    PauseHomeLeave();
    ExpectOneLoss();
    EXPECT_EQ(PanelResult::Open(), nullptr) << "no result opens after the battle is gone";
    Step(60);
    ExpectOneLoss();
}

TEST_F(BattleLeaveTest, LeavingWhileTheOfferIsUpClosesItAndSettlesTheLossOnce) {
    Die();
    EndTurnUntilOffered();
    const int diamonds = data().Diamond();
    ctrl->OnExitGameScene();  // the battle is left however it is left: the offer goes with it
    Step(2);
    EXPECT_EQ(Offers(), 0);
    ExpectOneLoss();
    Step(200);
    EXPECT_EQ(data().Diamond(), diamonds) << "nothing left to take diamonds for";
    ExpectOneLoss();
}

TEST_F(BattleLeaveTest, APassStandsAgainstAHitThatKillsAfterIt) {
    GEM::instance()->OnEvent(GameEventEnum::StagePass);
    Die();  // a late bullet
    EXPECT_EQ(ctrl->m_gameState, EGameState::ePass);
    GEM::instance()->OnEvent(GameEventEnum::recycleBall, static_cast<Ball*>(nullptr));
    Step(100);  // the monster phase and the pass's 2 s
    EXPECT_EQ(Offers(), 0) << "no offer on a won stage";
    ASSERT_NE(PanelResult::Open(), nullptr);
    EXPECT_EQ(PanelResult::Open()->isPass(), true);
    EXPECT_EQ(Count("Level_Victory"), 1);
    EXPECT_EQ(Count("Level_Fail"), 0);
}

TEST_F(BattleLeaveTest, LeavingInTheSecondsBeforeThePassResultKeepsThePass) {
    const int frontier = LocalData::LevelIndex();
    GEM::instance()->OnEvent(GameEventEnum::StagePass);
    // The pieces the pass kills drop their gold too, and the stage grants every coin that dropped.
    const int stageGold = StageDropManager::instance()->StageGold();
    PauseHomeLeave();
    EXPECT_EQ(Count("Level_Victory"), 1);
    EXPECT_EQ(Count("Level_Fail"), 0);
    EXPECT_EQ(LocalData::WinStreak(), 4);
    EXPECT_EQ(LocalData::LevelIndex(), frontier + 1) << "the next stage unlocked";
    EXPECT_EQ(data().Gold(), gold + stageGold);
    Step(100);
    EXPECT_EQ(Count("Level_Victory"), 1) << "settled once";
}

}  // namespace
}  // namespace zumzum::test
