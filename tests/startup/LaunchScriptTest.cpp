// The launch as the game scene runs it: the launch bar on the loading layer at once, then, 40 fixed steps
// later, the battle of the stage the player's state gives.
#include "startup/LaunchScript.h"

#include <gtest/gtest.h>

#include "battle/GameCtrl.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "startup/BattleScene.h"
#include "startup/scene/SceneFixture.h"
#include "support/LocalDataScope.h"
#include "ui/panels/PanelLoading.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

// Builds the battle scene, creates the launch component and steps frames until the launch picks a
// stage and the battle loads it. The pick shows up in Data's HomeLevelIndex, the loaded stage in
// the battle's m_info. HomeLevelIndex lives in a shared object, so it is set to 0 before and after
// each test; a leftover value would count as a picked stage.
class LaunchScriptTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Data::Instance()->HomeLevelIndex = 0;
        ctrl = BattleScene::Build();
        ASSERT_NE(ctrl, nullptr);
    }
    void TearDown() override {
        Data::Instance()->HomeLevelIndex = 0;
        SceneFixture::TearDown();
    }
    /// Frames of one fixed step each.
    static void Steps(int n) { Frames(n, engine::Time::kFixedDeltaTime); }
    /// The stage the battle loaded; 0 while none.
    int EnteredStage() const { return ctrl->m_info ? ctrl->m_info->lv : 0; }

    LocalDataScope store;
    GameCtrl* ctrl = nullptr;
};

TEST_F(LaunchScriptTest, TheBarShowsAtOnceAndTheFirstStageOpensAfterFortyFixedSteps) {
    LaunchScript* launch = LaunchScript::Create();
    EXPECT_EQ(LaunchScript::_instance.Get(), launch);
    engine::GameObject* bar = engine::GameObject::Find(PanelLoading::kClassName);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform()->parent(), LayerControl::Loading.Get());

    // One step short of the count and then one more, so opening too early and too late both fail.
    Steps(LaunchScript::kFirstScreenSteps - 1);
    EXPECT_EQ(Data::Instance()->HomeLevelIndex, 0) << "the first screen waits its steps";
    Steps(1);
    EXPECT_EQ(Data::Instance()->HomeLevelIndex, 1) << "a first launch plays stage 1";
    // The stage is picked at once but loaded over later frames.
    Steps(200);
    EXPECT_EQ(EnteredStage(), 1);
    EXPECT_EQ(engine::GameObject::Find(PanelLoading::kClassName), nullptr) << "the bar is gone";
}

TEST_F(LaunchScriptTest, AfterTheFirstLaunchTheStageIsThePickedOneOrTheFrontier) {
    struct Case {
        const char* what;
        int picked, expected;
    };
    // While this flag is set the launch plays stage 1, whatever was picked.
    LocalData::SetisLaucherEntryLevel(false);
    LocalData::SetLevelIndex(4);
    const int frontier = Data::Instance()->LevelIndex();
    // A HomeLevelIndex of 0 means no pick, and the launch falls back to the frontier.
    for (const Case& c : {Case{"a picked stage", 3, 3}, Case{"none picked", 0, frontier}}) {
        Data::Instance()->HomeLevelIndex = c.picked;
        LaunchScript::Create();
        Steps(LaunchScript::kFirstScreenSteps);
        EXPECT_EQ(Data::Instance()->HomeLevelIndex, c.expected) << c.what;
        Steps(200);
        EXPECT_EQ(EnteredStage(), c.expected) << c.what;
        // The reset ends the old scene, so ctrl must point to a newly built battle before the next
        // case.
        engine::Engine::Reset();
        ctrl = BattleScene::Build();
        ASSERT_NE(ctrl, nullptr);
    }
}

}  // namespace
}  // namespace zumzum::test
