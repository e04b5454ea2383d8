// The autoplay's hands on the battle's panels: a tap on the tutorial through the input queue, the result read
// off the result panel; and the whole headless run of stage 1 on a fresh store, which goes through the
// tutorial to its last step and stores what the panel granted.
#include "battle/autoplay/AutoplayPanels.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "startup/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelStageGuide.h"

namespace zumzum::test {
namespace {

class AutoplayPanelsTest : public UiFixture {};

TEST_F(AutoplayPanelsTest, ItTapsTheOpenTutorialAway) {
    EXPECT_FALSE(AutoplayPanels::TapTutorial()) << "nothing to tap";
    PanelStageGuide* guide = PanelStageGuide::Create();
    ASSERT_NE(guide, nullptr);
    guide->SetInit(PanelStageGuide::StepsAt(2));
    ASSERT_EQ(guide->curGuideID, 1);
    EXPECT_TRUE(AutoplayPanels::TapTutorial());
    EXPECT_FALSE(AutoplayPanels::TapTutorial()) << "the tap reached the panel, which went after its one step";
}

TEST_F(AutoplayPanelsTest, TheResultIsReadOffTheOpenResultPanel) {
    EXPECT_EQ(AutoplayPanels::ShownResult(), std::nullopt);
    for (bool isPass : {false, true}) {
        PanelResult* panel = PanelResult::Create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(AutoplayPanels::ShownResult(), std::nullopt) << "not shown before its SetInit";
        StageResultArgs args;
        args.isPass = isPass;
        panel->SetInit(args);
        EXPECT_EQ(AutoplayPanels::ShownResult(), isPass);
        engine::Object::Destroy(panel->gameObject());
        EXPECT_EQ(AutoplayPanels::ShownResult(), std::nullopt) << "a panel going away shows nothing";
        Step();
    }
}

TEST(AutoplayStageOneTest, AFreshStorePlaysThroughTheTutorialAndKeepsWhatTheResultGranted) {
    ScratchFolder scratch;
    const ProgramRun run =
        ProgramRun::Of(ZUMZUM_PROGRAM, {"--headless", "--stage", "1", "--seed", "1", "--autoplay"},
                       {{"ZUMZUM_DATA_DIR", scratch.Path().string()}}, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const bool passed = run.out.find("result: pass\n") != std::string::npos;
    ASSERT_TRUE(passed || run.out.find("result: loss\n") != std::string::npos) << run.out;
    const engine::PreferenceStore store(scratch.Path() / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("LocalKeyisLaucherEntryLevel", 1), 0) << "the tutorial reached its last step";
    EXPECT_EQ(store.GetInt("LocalKeyLevelIndex", 1), passed ? 2 : 1);
    EXPECT_EQ(store.GetInt("LocalKeyWinStreak", 0), passed ? 1 : 0);
}

}  // namespace
}  // namespace zumzum::test
