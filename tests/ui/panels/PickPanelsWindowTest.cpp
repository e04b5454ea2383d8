// The skill pick and the revive offer drawn in a hidden window over stage 1, as the battle opens them:
// the dimmed battle behind, the reels' icons in their windows, the labels and the buttons lit, the
// countdown's ring and label. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SkillConfigInfo.gen.h"
#include "data/player/Data.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GEM.h"
#include "support/LitShare.h"
#include "support/TestAdsBridge.h"
#include "tests/startup/scene/StageWindowFixture.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

using engine::Color;

class PickPanelsWindowTest : public StageWindowFixture {
  protected:
    /// Keeps the frame for a reader, in "screenshots" under the working folder.
    void SaveShot(const char* name) const {
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        window_->SaveFrame((folder / name).string());
    }
    static bool Dark(Color c) { return std::max({c.r, c.g, c.b}) < 0.3f; }
    static engine::Component& Node(const engine::Component& panel, const char* path) {
        engine::Transform* node = panel.transform()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    TestAdsScope ads;
};

TEST_F(PickPanelsWindowTest, TheSkillPickShowsItsStoppedReelsOverTheDimmedBattle) {
    Data::Instance()->SetisFristSelectSkill(false);
    GEM::instance()->OnEvent(GameEventEnum::GetSkill, 1);
    PanelSelectSkill* panel = engine::FindObjectOfType<PanelSelectSkill>();
    ASSERT_NE(panel, nullptr) << "the battle opened the pick";
    EXPECT_EQ(panel->transform()->parent(), LayerControl::Overlay.Get());
    Frames(150);  // 2.5 s of real time: every reel has stopped
    const engine::Picture frame = Frame();
    SaveShot("skill_pick.png");
    EXPECT_TRUE(Dark(frame.At(8, 8))) << "the battle is dimmed behind the panel";
    ASSERT_EQ(panel->selectList.size(), 3u);
    for (const engine::Ref<ItemScrollSkill>& reel : panel->selectList) {
        SCOPED_TRACE(reel->info->m_Name);
        EXPECT_TRUE(reel->IsStopped());
        EXPECT_EQ(reel->skillNameLabel->text(), reel->info->m_Name);
        EXPECT_GT(LitShare(frame, *reel->skillNameLabel), 0.02f) << "the name is drawn";
        engine::Transform* strip = reel->skillIconParent.Get();
        engine::Transform* top = strip->GetChild(strip->childCount() - 1);
        EXPECT_GT(LitShare(frame, *top, 0.35f), 0.3f) << "the stopping skill's icon fills the reel's window";
    }
    EXPECT_GT(LitShare(frame, *panel->btn_reset->transform(), 0.35f), 0.5f) << "the diamond re-roll";
    EXPECT_GT(LitShare(frame, *panel->btn_ad->transform(), 0.35f), 0.5f) << "the video re-roll";
}

TEST_F(PickPanelsWindowTest, TheReviveOfferShowsItsCountdownAndButtons) {
    PanelResurgence* offer = PanelResurgence::Create();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->transform()->parent(), LayerControl::LayerWindowUI.Get());
    offer->SetInit();
    Frames(70);  // a little over a second of game time
    const engine::Picture frame = Frame();
    SaveShot("revive.png");
    EXPECT_EQ(offer->countDownLabel->text(), "4s");
    EXPECT_LT(offer->countDownPro->fillAmount(), 0.85f);
    EXPECT_TRUE(Dark(frame.At(8, 8))) << "the battle is dimmed behind the offer";
    EXPECT_GT(LitShare(frame, *offer->countDownLabel), 0.05f) << "the seconds are drawn";
    EXPECT_GT(LitShare(frame, *offer->countDownPro, 0.35f), 0.2f) << "the ring is drawn";
    for (const char* button : {"btn_video", "btn_diamond", "btn_close"})
        EXPECT_GT(LitShare(frame, Node(*offer, button), 0.35f), 0.5f) << button;
}

}  // namespace
}  // namespace zumzum::test
