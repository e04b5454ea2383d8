// The stage's end opens the result panel with the stage's drops, once: a pass and a loss that both come due
// in one stage leave the first result standing.
#include <gtest/gtest.h>

#include "battle/drops/StageDropManager.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "battle/turn/TurnFixture.h"
#include "engine/assets/ResourceStore.h"
#include "foundation/resources/BuiltInResources.h"
#include "ui/panels/PanelResult.h"

namespace zumzum::test {
namespace {

class GameCtrlResultTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    }
};

TEST_F(GameCtrlResultTest, ADeathAndAPassInOneStageOpenOneResultTheFirst) {
    Data::Instance()->HomeLevelIndex = 1;
    Enter(Layout(3, {Layer({{kSlime}})}));
    StageDropManager::instance()->totalDropGold = 70;
    GEM::instance()->OnEvent(GameEventEnum::GameOver);
    EndBallPhase();
    Seconds(0.25f);
    ASSERT_EQ(Offers().size(), 1u);
    Offers()[0]->Btn_Close();  // the offer declined: the loss is due 1 s later
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut,
                             Anchors().at(0)->gameObject());  // the pass 2 s later
    Seconds(GameCtrl::kFailedResultDelay + GameCtrl::kResultDelay);
    EXPECT_EQ(results, std::vector<bool>{false});
    PanelResult* panel = PanelResult::Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->isPass(), false);
    EXPECT_EQ(LocalData::WinStreak(), 0);
    EXPECT_EQ(LocalData::LevelIndex(), 1) << "the later pass unlocked nothing";
    EXPECT_EQ(Data::Instance()->Gold(), 300 + 70) << "the stage's gold, granted once";
}

}  // namespace
}  // namespace zumzum::test
