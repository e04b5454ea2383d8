// The autoplay answers the panels through the input queue: it taps the tutorial away, picks the reel its
// seed names once stopped, takes the revive by diamonds on an odd seed (giving the diamonds it lacks) and
// declines on an even one, and reads the result off the result panel; and the whole headless run of stage 1
// on a fresh store, which goes through the tutorial to its last step and stores what the panel granted.
#include "startup/autoplay/AutoplayPanels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "startup/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "tests/ui/panels/PickPanelFixture.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/panels/PanelStageGuide.h"

namespace zumzum::test {
namespace {

class AutoplayPanelsTest : public PickPanelFixture {
  protected:
    /// Drives and runs frames until no panel waits; the frames it took.
    static int DriveUntilIdle(AutoplayPanels& panels) {
        int frames = 0;
        // Drive comes before each Step, so a panel answered by the first call still counts at
        // least one frame. The limit of 200 ends the loop when a panel never lets go, and the
        // returned 200 then fails the tests that expect fewer than 3.
        while (panels.Drive() == AutoplayPanels::State::Busy && frames < 200) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(AutoplayPanelsTest, NoPanelIsIdle) {
    AutoplayPanels panels(1);
    EXPECT_EQ(panels.Drive(), AutoplayPanels::State::Idle);
}

TEST_F(AutoplayPanelsTest, TheOpenTutorialIsTappedAway) {
    PanelStageGuide* guide = PanelStageGuide::Create();
    ASSERT_NE(guide, nullptr);
    guide->SetInit(PanelStageGuide::StepsAt(2));
    ASSERT_EQ(guide->curGuideID, 1);
    AutoplayPanels panels(1);
    EXPECT_LT(DriveUntilIdle(panels), 3) << "one tap takes its one step";
}

TEST_F(AutoplayPanelsTest, ThePickTakesTheReelTheSeedNamesOnceItHasStopped) {
    // Modulo 3 these seeds give 0, 1 and 2, so each of the three reels is named once.
    for (uint32_t seed : {0u, 1u, 5u}) {
        SCOPED_TRACE(seed);
        picked.clear();
        AutoplayPanels panels(seed);
        PanelSelectSkill* panel = PanelSelectSkill::Create();
        panel->SetInit(1);
        // Read before the panel is driven, so the expected skill does not depend on what the pick
        // does to the panel.
        SkillConfigInfo* named = panel->selectList[seed % 3]->info;
        EXPECT_GT(DriveUntilIdle(panels), 5) << "waits for the reel to stop";
        EXPECT_EQ(picked, std::vector<SkillConfigInfo*>{named});
        // Game time must run at its normal rate again once the pick is made.
        EXPECT_EQ(engine::Time::timeScale(), 1);
        Step(6);
    }
}

TEST_F(AutoplayPanelsTest, AnOddSeedRevivesByDiamondsItHasOrOnATestStoreIsGivenAndOtherwiseDeclines) {
    struct Case {
        uint32_t seed;
        bool testStore;
        int diamonds;
        std::vector<eResurgenceType> revives;
        int declines;
        int diamondsAfter;
    };
    // A revive costs 100 diamonds: 150 leaves 50, while 99 is one short and declines with nothing
    // spent. On the test store 0 ends at 0 again, because what is given is just what the revive
    // takes. Seed 4 has both enough diamonds and a test store, so only its being even explains the
    // decline.
    for (const Case& c :
         {Case{3, true, 0, {eResurgenceType::eDiamond}, 0, 0},
          Case{3, false, 0, {}, 1, 0},  // a real player's store is not topped up
          Case{3, false, 99, {}, 1, 99}, Case{3, false, 150, {eResurgenceType::eDiamond}, 0, 50},
          Case{4, true, 150, {}, 1, 150}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.testStore ? ", test store" : "") << ", "
                                        << c.diamonds << " diamonds");
        revived.clear();
        data().SetDiamond(c.diamonds);
        int declines = 0;
        PanelResurgence* offer = PanelResurgence::Create();
        // The callback refers to this round's counter, which starts at 0 for each case, so a count
        // cannot carry over to the next one.
        offer->onDeclined = [&declines] { ++declines; };
        offer->SetInit();
        AutoplayPanels panels(c.seed, c.testStore);
        EXPECT_LT(DriveUntilIdle(panels), 3) << "answered at once";
        EXPECT_EQ(revived, c.revives);
        EXPECT_EQ(declines, c.declines);
        EXPECT_EQ(data().Diamond(), c.diamondsAfter);
        Step(6);
    }
}

TEST_F(AutoplayPanelsTest, AnOddSeedTakesTheVideoWhenAnAdIsReady) {
    ads->ready = true;
    // Enough to pay for a revive, so the unchanged 500 at the end shows that a ready ad is taken
    // ahead of the diamonds.
    data().SetDiamond(500);
    PanelResurgence* offer = PanelResurgence::Create();
    offer->SetInit();
    AutoplayPanels panels(1);
    // Driven by hand instead of until idle, because the test itself has to end the ad with Close
    // before it looks for the revive.
    EXPECT_EQ(panels.Drive(), AutoplayPanels::State::Busy);
    Step();
    ASSERT_EQ(ads->shown, std::vector<std::string>{"AdRevive"});
    ads->Close("succ");
    EXPECT_EQ(revived, std::vector<eResurgenceType>{eResurgenceType::eVideo});
    EXPECT_EQ(data().Diamond(), 500);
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
        // Compares an optional with a bool, so a loss must read as false; an empty optional equals
        // neither value and fails in both rounds.
        EXPECT_EQ(AutoplayPanels::ShownResult(), isPass);
        engine::Object::Destroy(panel->gameObject());
        // Checked before the next Step, so the result has to vanish with the Destroy call itself
        // and not a frame later.
        EXPECT_EQ(AutoplayPanels::ShownResult(), std::nullopt) << "a panel going away shows nothing";
        Step();
    }
}

TEST(AutoplayStageOneTest, AFreshStorePlaysThroughTheTutorialAndKeepsWhatTheResultGranted) {
    ScratchFolder scratch;
    // The scratch folder is both the program's data folder and the place of its output files. Of
    // returns only after the program has ended, so the store opened below is no longer being
    // written by it.
    const ProgramRun run =
        ProgramRun::Of(ZUMZUM_PROGRAM, {"--headless", "--stage", "1", "--seed", "1", "--autoplay"},
                       {{"ZUMZUM_DATA_DIR", scratch.Path().string()}}, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Either outcome is accepted, as this test is about what gets stored; the checks at the end
    // follow the outcome read here. The line break in the searched text keeps a longer word from
    // matching.
    const bool passed = run.out.find("result: pass\n") != std::string::npos;
    ASSERT_TRUE(passed || run.out.find("result: loss\n") != std::string::npos) << run.out;
    const engine::PreferenceStore store(scratch.Path() / "prefs.sqlite");
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(store.GetInt("LocalKeyisLaucherEntryLevel", 1), 0) << "the tutorial reached its last step";
    // After a pass the stored level must have moved from 1 to 2 and the streak from 0 to 1. After
    // a loss the expected values equal the fallbacks, so a key that was not written passes as
    // well.
    EXPECT_EQ(store.GetInt("LocalKeyLevelIndex", 1), passed ? 2 : 1);
    EXPECT_EQ(store.GetInt("LocalKeyWinStreak", 0), passed ? 1 : 0);
}

}  // namespace
}  // namespace zumzum::test
