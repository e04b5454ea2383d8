// The game from its launch to a stage result in a hidden window, played by the autoplay's hand through the
// input queue alone: the launch bar, the stage the player's state opens (stage 1 with its tutorial on a first
// launch), the head-up display, the skill pick, the revive and the result, each photographed when it shows
// and checked on the frame where the UI tree places its key elements. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SkillConfigInfo.gen.h"
#include "battle/GameCtrl.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/sdl/FontLookup.h"
#include "engine/ui/Text.h"
#include "startup/BattleScene.h"
#include "startup/LaunchScript.h"
#include "startup/autoplay/AutoplayRun.h"
#include "support/GameWindowTest.h"
#include "support/LitShare.h"
#include "support/LocalDataScope.h"
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelGame.h"
#include "ui/panels/PanelLoading.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/panels/PanelStageGuide.h"

namespace zumzum::test {
namespace {

/// The player's state the launch finds and the seed the battle and the autoplay's hand play from.
struct LaunchCase {
    const char* name;
    bool firstLaunch;
    /// The stage picked before this launch (after the first one).
    int pickedStage;
    uint32_t seed;
    int expectedStage;
    bool expectPick;
    bool expectRevive;
    bool expectPass;
};

void PrintTo(const LaunchCase& c, std::ostream* out) {
    *out << c.name;
}

bool Dark(engine::Color c) {
    return std::max({c.r, c.g, c.b}) < 0.3f;
}

class LaunchToResultWindowTest : public GameWindowTest, public testing::WithParamInterface<LaunchCase> {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        const LaunchCase& c = GetParam();
        LocalData::SetisLaucherEntryLevel(c.firstLaunch);
        Data::Instance()->HomeLevelIndex = c.pickedStage;
        engine::Random::InitState(c.seed);
        ctrl = BattleScene::Build();
        ASSERT_NE(ctrl, nullptr);
        LaunchScript::Create();
    }
    void TearDown() override {
        Data::Instance()->HomeLevelIndex = 0;
        GameWindowTest::TearDown();
    }

    /// Keeps the last frame as a PNG in the working folder and hands it back.
    engine::Picture Shot(const std::string& moment) const {
        const std::filesystem::path file = std::filesystem::current_path() /
                                           ("launch_" + std::string(GetParam().name) + "_" + moment + ".png");
        EXPECT_TRUE(window_->SaveFrame(file.string())) << file;
        std::optional<engine::Picture> frame = window_->ReadFrame();
        EXPECT_TRUE(frame.has_value()) << moment;
        return frame.value_or(engine::Picture{});
    }

    /// A screen the run shows: when it is on screen, the frames it needs to settle, and what its frame shows.
    struct Moment {
        const char* name;
        std::function<bool()> shown;
        int settleFrames;
        std::function<void(const engine::Picture&)> check;
        bool seen = false;
    };

    /// After every frame of the run: the tutorial noticed, and each moment checked the first time it shows.
    bool Look() {
        if (!launchBarSeen && engine::GameObject::Find(PanelLoading::kClassName) != nullptr)
            launchBarSeen = true;
        if (!tutorialSeen && OpenTutorial() != nullptr) tutorialSeen = true;
        for (Moment& moment : moments) {
            if (moment.seen || !moment.shown()) continue;
            moment.seen = true;
            // No tap is queued before the autoplay's next look, so these frames only let the screen settle.
            Frames(moment.settleFrames);
            SCOPED_TRACE(moment.name);
            moment.check(Shot(moment.name));
        }
        return !HasFatalFailure();
    }

    static PanelStageGuide* OpenTutorial() {
        for (PanelStageGuide* guide : engine::FindObjectsOfType<PanelStageGuide>())
            if (!guide->gameObject()->IsDestroyRequested() && guide->gameObject()->activeInHierarchy())
                return guide;
        return nullptr;
    }
    static PanelSelectSkill* OpenPick() {
        for (PanelSelectSkill* pick : engine::FindObjectsOfType<PanelSelectSkill>())
            if (!pick->IsClosing()) return pick;
        return nullptr;
    }
    static PanelResurgence* OpenRevive() {
        for (PanelResurgence* offer : engine::FindObjectsOfType<PanelResurgence>())
            if (!offer->IsResolved()) return offer;
        return nullptr;
    }
    /// LitShare of the panel's element at that path; 0, and a failure, when it has none.
    static float LitShareAt(const engine::Picture& frame, const engine::Component& panel, const char* path,
                            float level) {
        const engine::Transform* node = panel.transform()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? LitShare(frame, *node, level) : 0;
    }
    static bool HasFont() { return !engine::FindFontFile(engine::kGameFontFamily).empty(); }

    void CheckHud(const engine::Picture& frame) const {
        ASSERT_NE(BattlePanels::Shared().Hud(), nullptr);
        PanelGame& hud = *BattlePanels::Shared().Hud();
        EXPECT_GT(LitShare(frame, *hud.btn_pause, 0.35f), 0.3f) << "the pause button";
        const engine::Text& count = *hud.curBallCount;
        EXPECT_EQ(count.text().rfind('x', 0), 0u) << "the ball count reads " << count.text();
        if (HasFont()) {
            EXPECT_GT(LitShare(frame, count), 0.02f) << "the ball count is drawn";
        }
    }

    static void CheckPick(const engine::Picture& frame) {
        PanelSelectSkill* panel = OpenPick();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Dark(frame.At(8, 8))) << "the battle is dimmed behind the pick";
        ASSERT_FALSE(panel->selectList.empty());
        for (const engine::Ref<ItemScrollSkill>& reel : panel->selectList) {
            if (!reel->IsStopped()) continue;
            SCOPED_TRACE(reel->info->m_Name);
            EXPECT_EQ(reel->skillNameLabel->text(), reel->info->m_Name);
            if (HasFont()) {
                EXPECT_GT(LitShare(frame, *reel->skillNameLabel), 0.02f) << "the name is drawn";
            }
            engine::Transform* strip = reel->skillIconParent.Get();
            engine::Transform* top = strip->GetChild(strip->childCount() - 1);
            EXPECT_GT(LitShare(frame, *top, 0.35f), 0.3f)
                << "the stopping skill's icon fills the reel's window";
        }
    }

    static void CheckRevive(const engine::Picture& frame) {
        PanelResurgence* offer = OpenRevive();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(Dark(frame.At(8, 8))) << "the battle is dimmed behind the offer";
        EXPECT_EQ(offer->countDownLabel->text(), "5s");
        EXPECT_GT(LitShare(frame, *offer->countDownPro, 0.35f), 0.2f) << "the ring is drawn";
        if (HasFont()) {
            EXPECT_GT(LitShare(frame, *offer->countDownLabel), 0.05f) << "the seconds are drawn";
        }
        for (const char* button : {"btn_video", "btn_diamond", "btn_close"})
            EXPECT_GT(LitShareAt(frame, *offer, button, 0.35f), 0.5f) << button;
    }

    static void CheckResult(const engine::Picture& frame, bool pass) {
        PanelResult* panel = PanelResult::Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isPass(), std::optional<bool>(pass));
        for (const char* element : {"Frame/Title", "Frame/Btn_Continue", "Frame/Exp/Bar"})
            EXPECT_GT(LitShareAt(frame, *panel, element, 0.15f), 0.5f) << element;
        if (!HasFont()) return;
        for (const char* label : {"Frame/Level", "Frame/Layers/Count"})
            EXPECT_GT(LitShareAt(frame, *panel, label, 0.15f), 0.02f) << label;
    }

    LocalDataScope store;
    GameCtrl* ctrl = nullptr;
    bool launchBarSeen = false;
    bool tutorialSeen = false;
    std::vector<Moment> moments{
        {"hud",
         [this] { return ctrl->isCanShoot && BattlePanels::Shared().Hud() && OpenTutorial() == nullptr; },
         12,  // the ball count fades in
         [this](const engine::Picture& frame) { CheckHud(frame); }},
        {"skill_pick",
         [] {
             const PanelSelectSkill* pick = OpenPick();
             return pick != nullptr && std::any_of(pick->selectList.begin(), pick->selectList.end(),
                                                   [](const auto& reel) { return reel->IsStopped(); });
         },
         0, [](const engine::Picture& frame) { CheckPick(frame); }},
        {"revive", [] { return OpenRevive() != nullptr; },
         20,  // the open transition has run (0.2 s); the countdown has not ticked its first second
         [](const engine::Picture& frame) { CheckRevive(frame); }},
    };
};

TEST_P(LaunchToResultWindowTest, PlaysFromTheLaunchToTheResultShowingEachScreen) {
    const LaunchCase& c = GetParam();
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    const int code = AutoplayRun::PlayOn(*ctrl, {.seed = c.seed}, sink, [this] { return Look(); });
    std::fclose(sink);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(code, AutoplayRun::kFinished);

    EXPECT_TRUE(launchBarSeen) << "the launch bar";
    ASSERT_NE(ctrl->m_info, nullptr);
    EXPECT_EQ(ctrl->m_info->lv, c.expectedStage);
    EXPECT_EQ(tutorialSeen, c.firstLaunch) << "the stage tutorial";
    EXPECT_TRUE(moments[0].seen) << "the head-up display";
    EXPECT_EQ(moments[1].seen, c.expectPick) << "the skill pick";
    EXPECT_EQ(moments[2].seen, c.expectRevive) << "the revive";
    Frames(90);  // the open transition and the experience bar's fill
    SCOPED_TRACE("result");
    CheckResult(Shot("result"), c.expectPass);
}

INSTANTIATE_TEST_SUITE_P(FromTheLaunch, LaunchToResultWindowTest,
                         testing::Values(LaunchCase{.name = "first_launch",
                                                    .firstLaunch = true,
                                                    .pickedStage = 0,
                                                    .seed = 3,
                                                    .expectedStage = 1,
                                                    .expectPick = true,
                                                    .expectRevive = false,
                                                    .expectPass = true},
                                         LaunchCase{.name = "picked_stage",
                                                    .firstLaunch = false,
                                                    .pickedStage = 3,
                                                    .seed = 4,
                                                    .expectedStage = 3,
                                                    .expectPick = true,
                                                    .expectRevive = true,
                                                    .expectPass = false}),
                         [](const testing::TestParamInfo<LaunchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zumzum::test
