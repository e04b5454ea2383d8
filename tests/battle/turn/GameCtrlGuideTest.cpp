// The tutorial offered at a turn start: only on stage 1 of the first launch (not on another stage that
// launch opens), with the steps of the layers spawned so far.
#include <gtest/gtest.h>

#include "battle/turn/TurnFixture.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/assets/ResourceStore.h"
#include "foundation/resources/BuiltInResources.h"
#include "ui/panels/PanelStageGuide.h"

namespace zumzum::test {
namespace {

// Enters a two-layer stage under different saved progress, launch flag and chosen stage, and looks
// for the tutorial panel by its object name. The saved values must be in place before Enter(),
// since the first turn start decides whether the panel opens. When it does open, its step list
// must match the single layer spawned by then.
struct GuideCase {
    const char* what;
    int levelIndex;
    int played;
    bool firstLaunch;
    bool opens;
};

class GameCtrlGuideTest : public TurnTest, public ::testing::WithParamInterface<GuideCase> {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    }
    // HomeLevelIndex sits in a singleton that outlives the test, so it is put back to 0 before the
    // next one runs.
    void TearDown() override {
        Data::Instance()->HomeLevelIndex = 0;
        TurnTest::TearDown();
    }
};

TEST_P(GameCtrlGuideTest, TheFirstTurnOpensTheTutorialOnlyOnStageOneOfTheFirstLaunch) {
    const GuideCase& c = GetParam();
    LocalData::SetLevelIndex(c.levelIndex);
    LocalData::SetisLaucherEntryLevel(c.firstLaunch);
    Data::Instance()->HomeLevelIndex = c.played;
    Enter(Layout(3, {Layer({{kSlime}}), Layer({{kSlime}})}));
    // Proves the turn really began; without it, the cases that expect no panel would also pass on
    // a stage that never got that far.
    ASSERT_TRUE(ctrl->isCanShoot);
    engine::GameObject* go = engine::GameObject::Find(PanelStageGuide::kClassName);
    ASSERT_EQ(go != nullptr, c.opens);
    if (!c.opens) return;
    const PanelStageGuide* panel = go->GetComponent<PanelStageGuide>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->showList, PanelStageGuide::StepsAt(1)) << "the steps of one layer spawned";
}

// The first row is the only one that opens the tutorial, and each later row changes one value of
// it, so a failure points at the condition that was missed. Tests are named by index because the
// descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(Launches, GameCtrlGuideTest,
                         ::testing::Values(GuideCase{"stage 1 on the first launch", 1, 1, true, true},
                                           GuideCase{"the first launch is over", 1, 1, false, false},
                                           GuideCase{"a later stage is unlocked", 2, 1, true, false},
                                           GuideCase{"the first launch opens stage 5", 1, 5, true, false},
                                           GuideCase{"the first launch opens stage 20", 1, 20, true, false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace zumzum::test
