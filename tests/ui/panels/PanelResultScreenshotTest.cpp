// The stage result drawn in a hidden window: every key element the UI tree places shows on the frame where
// the tree says, over the dark backdrop; the picture is saved beside the build for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AwardInfo.gen.h"
#include "EquipInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "engine/sdl/FontLookup.h"
#include "foundation/timers/DelayFunction.h"
#include "startup/BattleScene.h"
#include "support/GameWindowTest.h"
#include "support/LitShare.h"
#include "support/LocalDataScope.h"
#include "ui/panels/PanelResult.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

/// A pixel counts as drawn when it is clearly brighter than the backdrop.
constexpr float kLit = 0.15f;

class PanelResultScreenshotTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        BattleScene::AddUiCanvas();
    }
    void TearDown() override {
        LayerControl::Overlay = nullptr;
        LayerControl::Loading = nullptr;
        GameWindowTest::TearDown();
    }

    /// The share of the element's screen rectangle that is drawn; below zero when no such element shows.
    static float LitShare(const engine::Picture& frame, const std::string& path) {
        const engine::GameObject* go = engine::GameObject::Find("UICanvas/Overlay/PanelResult/Frame/" + path);
        if (go == nullptr) return -1;
        return test::LitShare(frame, *go->GetComponent<engine::RectTransform>(), kLit);
    }

    LocalDataScope store;
};

TEST_F(PanelResultScreenshotTest, TheResultShowsItsTitleLevelLayersBarCellsAndButton) {
    Data::Instance()->HomeLevelIndex = 1;
    GameData::CurStageLayer = 9;
    StageResultArgs args;
    args.isPass = true;
    args.addExp = 30;
    for (auto [kind, count] : {std::pair{1, 340}, std::pair{2, 3}}) {
        AwardInfo line = AwardInfo::Clone(*AwardInfo::GetInfoById(kind));
        line.Count = count;
        args.awardList.push_back(line);
    }
    args.equipList.push_back(EquipInfo::Clone(*EquipInfo::GetInfoById(201000001)));
    args.scrollList.push_back(ScrollInfo::Clone(*ScrollInfo::GetInfoById(2)));
    PanelResult* panel = PanelResult::Create();
    ASSERT_NE(panel, nullptr);
    panel->SetInit(args);
    Frames(90);  // the experience bar has filled
    GameData::CurStageLayer = 1;

    std::optional<engine::Picture> frame = window_->ReadFrame();
    ASSERT_TRUE(frame);
    const std::filesystem::path shot = std::filesystem::current_path() / "PanelResult.png";
    EXPECT_TRUE(window_->SaveFrame(shot.string())) << shot;
    for (const char* element : {"Title", "Btn_Continue", "Exp/Bar", "Exp/Badge", "Awards/ItemAward",
                                "Awards/ItemEquip", "Awards/ItemScroll"})
        EXPECT_GT(LitShare(*frame, element), 0.5f) << element << " is drawn where the tree places it";
    if (engine::FindFontFile(engine::kGameFontFamily).empty()) GTEST_SKIP() << "no font installed";
    for (const char* label : {"Level", "Layers/Count", "Layers/Caption"})
        EXPECT_GT(LitShare(*frame, label), 0.02f) << label << " shows its text";
    const engine::Transform* record = panel->transform()->Find("Frame/NewRecord");
    ASSERT_NE(record, nullptr) << "the record mark is part of the panel";
    EXPECT_FALSE(record->gameObject()->activeSelf()) << "the record mark stays hidden";
}

}  // namespace
}  // namespace zumzum::test
