// Each screen a player meets around a battle, drawn in a hidden window as the game draws it: the launch, the
// battle with its tutorial, the skill pick, the pause, the revive, a toast and the result of a win and of a
// loss. Each is kept as a PNG under screenshots/ in the working folder (the build folder under CTest), its
// key elements are checked in the UI tree, and its frame is checked for legibility: every text stands out
// from what is drawn behind it, nothing runs off the screen or out of its panel, no two texts overlap.
// Skips without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "EquipInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "SkillConfigInfo.gen.h"
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "startup/BattleScene.h"
#include "ui/panels/BattlePanels.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "startup/LaunchScript.h"
#include "support/GameWindowTest.h"
#include "support/Legibility.h"
#include "support/LocalDataScope.h"
#include "ui/items/ItemTips.h"
#include "ui/panels/PanelGame.h"
#include "ui/panels/PanelLoading.h"
#include "ui/panels/PanelPause.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/panels/PanelStageGuide.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

class BattleScreensLegibilityTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        if (engine::FindFontFile(engine::kGameFontFamily).empty()) GTEST_SKIP() << "no font installed";
        engine::Random::InitState(1);
    }
    void TearDown() override {
        Data::Instance()->HomeLevelIndex = 0;
        GameWindowTest::TearDown();
    }

    /// Stage 1 entered and played up to its first turn, with the tutorial of a first launch or without.
    void EnterStage(bool tutorial) {
        LocalData::SetisLaucherEntryLevel(tutorial);
        ctrl = BattleScene::Build();
        ASSERT_NE(ctrl, nullptr);
        BattleScene::EnterStage(*ctrl, 1);
        FramesUntil([this] { return ctrl->isCanShoot; }, 1200);
        ASSERT_TRUE(ctrl->isCanShoot) << "the first turn never started";
    }
    void FramesUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i < most && !done(); ++i)
            Frames(1);
    }

    /// Keeps the last frame as screenshots/NAME.png, checks it for legibility (the panels hold their
    /// texts and buttons) and hands it back.
    engine::Picture Shot(const std::string& name, const std::vector<PanelFrame>& panels = {}) {
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window_->SaveFrame((folder / (name + ".png")).string())) << name;
        std::optional<engine::Picture> frame = window_->ReadFrame();
        EXPECT_TRUE(frame.has_value()) << name;
        if (!frame) return {};
        auto* renderer = dynamic_cast<engine::SdlRenderer*>(engine::RenderOutput::Main().backend());
        EXPECT_NE(renderer, nullptr);
        if (renderer != nullptr)
            for (const std::string& fault : Legibility::Faults(*frame, *renderer, panels))
                ADD_FAILURE() << name << ": " << fault;
        return *frame;
    }

    static const engine::RectTransform* Part(const engine::Component& panel, const char* path) {
        const engine::Transform* node = panel.transform()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    }
    static std::string TextAt(const engine::Component& panel, const char* path) {
        const engine::Transform* node = panel.transform()->Find(path);
        const engine::Text* text = node ? node->gameObject()->GetComponent<engine::Text>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        return text && node->gameObject()->activeInHierarchy() ? text->text() : std::string();
    }

    PanelResult* OpenResult(bool passed) {
        EnterStage(false);
        Data::Instance()->HomeLevelIndex = 1;
        GameData::CurStageLayer = 9;
        StageResultArgs args;
        args.isPass = passed;
        args.addExp = 30;
        AwardInfo gold = AwardInfo::Clone(*AwardInfo::GetInfoById(1));
        gold.Count = 340;
        args.awardList.push_back(gold);
        args.equipList.push_back(EquipInfo::Clone(*EquipInfo::GetInfoById(201000001)));
        args.scrollList.push_back(ScrollInfo::Clone(*ScrollInfo::GetInfoById(2)));
        PanelResult* panel = PanelResult::Create();
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return nullptr;
        panel->SetInit(args);
        Frames(90);  // the open transition and the experience bar's fill
        return panel;
    }

    LocalDataScope store;
    GameCtrl* ctrl = nullptr;
};

TEST_F(BattleScreensLegibilityTest, TheLaunchShowsItsLoadingBar) {
    ctrl = BattleScene::Build();
    ASSERT_NE(ctrl, nullptr);
    LaunchScript::Create();
    FramesUntil([] { return engine::GameObject::Find(PanelLoading::kClassName) != nullptr; }, 300);
    Frames(20);
    engine::GameObject* loading = engine::GameObject::Find(PanelLoading::kClassName);
    ASSERT_NE(loading, nullptr) << "the launch bar";
    Shot("launch");
}

TEST_F(BattleScreensLegibilityTest, TheFirstBattleShowsItsTutorialStepByStep) {
    EnterStage(true);
    const auto shownTip = [] {
        for (PanelStageGuide* guide : engine::FindObjectsOfType<PanelStageGuide>())
            if (!guide->tipsLabel->text().empty()) return guide;
        return static_cast<PanelStageGuide*>(nullptr);
    };
    FramesUntil([&] { return shownTip() != nullptr; }, 900);
    PanelStageGuide* guide = shownTip();
    ASSERT_NE(guide, nullptr) << "the tutorial shows its first tip";
    EXPECT_EQ(ctrl->monsterShowTipsParent->childCount(), 0) << "no monster card under the first tip";
    Frames(40);  // the spotlight has shrunk onto its place
    // The continue text blinks: it is read when it shows.
    FramesUntil([guide] { return guide->continueLabel->color().a > 0.97f; }, 90);
    EXPECT_EQ(guide->tipsLabel->text(), "Press and drag to aim, then let go to shoot!");
    Shot("battle_tutorial", {{guide->transform()->GetComponent<engine::RectTransform>()}});
}

TEST_F(BattleScreensLegibilityTest, TheSkillPickNamesAndDescribesEachSkill) {
    EnterStage(false);
    PanelSelectSkill* pick = PanelSelectSkill::Create();
    ASSERT_NE(pick, nullptr);
    pick->SetInit(1);
    Frames(240);  // the reels stop
    ASSERT_FALSE(pick->selectList.empty());
    for (const engine::Ref<ItemScrollSkill>& reel : pick->selectList) {
        EXPECT_TRUE(reel->IsStopped());
        EXPECT_EQ(reel->skillNameLabel->text(), reel->info->m_Name);
        ASSERT_NE(reel->skillDesLabel, nullptr);
        EXPECT_EQ(reel->skillDesLabel->text(), reel->info->m_Description) << "the card says what it does";
    }
    Shot("skill_pick", {{pick->transform()->GetComponent<engine::RectTransform>()}});
}

TEST_F(BattleScreensLegibilityTest, ThePauseShowsItsWindowAndButtons) {
    EnterStage(false);
    PanelPause* pause = PanelPause::Create();
    ASSERT_NE(pause, nullptr);
    pause->SetInit();
    Frames(30);
    EXPECT_EQ(TextAt(*pause, "Window/Title"), "Paused");
    Shot("pause", {{Part(*pause, "Window")}});
}

TEST_F(BattleScreensLegibilityTest, TheReviveSaysWhatItGivesInsideItsFrame) {
    EnterStage(false);
    PanelResurgence* revive = PanelResurgence::Create();
    ASSERT_NE(revive, nullptr);
    revive->SetInit();
    Frames(20);  // the open transition; the countdown has not ticked
    EXPECT_EQ(revive->countDownLabel->text(), "5s");
    EXPECT_FALSE(TextAt(*revive, "Gives").empty()) << "what a revive gives";
    EXPECT_EQ(TextAt(*revive, "btn_close/Label"), "No thanks");
    Shot("revive", {{Part(*revive, "Frame"), revive->transform()}});
    // The battle's pause button sits under the offer's backdrop, as under the loading bars.
    ASSERT_NE(BattlePanels::Shared().Hud(), nullptr);
    const engine::Transform* hudLayer = BattlePanels::Shared().Hud()->transform()->parent();
    for (const engine::Transform* above : {LayerControl::LayerWindowUI.Get(), LayerControl::Loading.Get()})
        EXPECT_LT(hudLayer->GetSiblingIndex(), above->GetSiblingIndex());
}

TEST_F(BattleScreensLegibilityTest, AToastOverTheBattleIsReadable) {
    EnterStage(false);
    ItemTips::Show(1);
    Frames(30);  // risen and grown
    std::vector<ItemTips*> toasts = engine::FindObjectsOfType<ItemTips>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front()->m_Des->text(), "The shop opens soon.");
    Shot("toast", {{toasts.front()->transform()->GetComponent<engine::RectTransform>()}});
}

TEST_F(BattleScreensLegibilityTest, AToastOverThePickStaysClearOfItsTitle) {
    EnterStage(false);
    PanelSelectSkill* pick = PanelSelectSkill::Create();
    ASSERT_NE(pick, nullptr);
    pick->SetInit(1);
    Frames(240);
    ItemTips::Show(1);
    Frames(30);
    Shot("toast_over_pick", {{pick->transform()->GetComponent<engine::RectTransform>()}});
}

// A win and a loss are told apart by their titles and the line under the layers reached.
class ResultScreenTest : public BattleScreensLegibilityTest, public testing::WithParamInterface<bool> {};

TEST_P(ResultScreenTest, TheResultLaysOutItsOutcomeInsideItsFrame) {
    const bool passed = GetParam();
    PanelResult* panel = OpenResult(passed);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(*panel, "Frame/Level"), "LEVEL 1");
    EXPECT_EQ(TextAt(*panel, "Frame/Layers/Count"), "8");
    EXPECT_EQ(TextAt(*panel, "Frame/Title/Win/Text"), passed ? "STAGE CLEAR" : "");
    EXPECT_EQ(TextAt(*panel, "Frame/Title/Lose/Text"), passed ? "" : "DEFEATED");
    // The hint under the button blinks: it is read when it shows.
    FramesUntil([panel] { return panel->tips->color().a > 0.97f; }, 90);
    Shot(passed ? "result_win" : "result_loss", {{Part(*panel, "Frame")}});
}

INSTANTIATE_TEST_SUITE_P(WinAndLoss, ResultScreenTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "win" : "loss");
                         });

}  // namespace
}  // namespace zumzum::test
