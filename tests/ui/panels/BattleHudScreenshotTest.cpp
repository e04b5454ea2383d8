// The head-up display over stage 1 drawn in a hidden window, as the game builds the scene: the pause
// button, the ball count and a damage text are drawn where the interface tree puts them, over the battle,
// and the display leaves the rest of the battle as it is. Skips without a display.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GEM.h"
#include "tests/startup/scene/StageWindowFixture.h"
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelGame.h"

namespace zumzum::test {
namespace {

// A screen rectangle in pixels, from the lower-left corner.
struct PixelRect {
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class BattleHudScreenshotTest : public StageWindowFixture {
  protected:
    void SetUp() override {
        StageWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(BattlePanels::Shared().Hud(), nullptr);
    }

    static PixelRect OnScreen(const engine::Component& element) {
        const auto corners = element.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y),
                static_cast<int>(corners[2].x), static_cast<int>(corners[2].y)};
    }
    static bool Differs(const engine::Picture& a, const engine::Picture& b, int x, int y) {
        const engine::Color p = a.At(x, y), q = b.At(x, y);
        return p.r != q.r || p.g != q.g || p.b != q.b;
    }
    /// The pixels of the rectangle that the display changes.
    static int Changed(const engine::Picture& with, const engine::Picture& without, const PixelRect& rect) {
        int changed = 0;
        for (int y = rect.y0; y < rect.y1; ++y)
            for (int x = rect.x0; x < rect.x1; ++x)
                if (Differs(with, without, x, y)) ++changed;
        return changed;
    }
    /// The frame drawn now, with no time passing.
    engine::Picture Draw() {
        Frames(1, 0);
        return Frame();
    }
};

TEST_F(BattleHudScreenshotTest, ThePauseButtonTheBallCountAndADamageTextAreDrawnOverTheBattle) {
    PanelGame& hud = *BattlePanels::Shared().Hud();
    GEM::instance()->OnEvent(GameEventEnum::DamageFlyText, DamageFlyArgs{2, "-128", {0, 300}});
    Frames(12);  // 0.2 s: the count faded in, the text popped to full size

    engine::Transform* damage = nullptr;
    for (int i = 0; i < hud.DamageParent->childCount(); ++i)
        if (engine::Transform* text = hud.DamageParent->GetChild(i); text->gameObject()->activeSelf())
            damage = text;
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->GetComponent<engine::Text>()->text(), "<color=#FF7A30>-128</color>");
    engine::Button& pause = *ctrl->btn_pause;
    EXPECT_EQ(pause.GetComponent<engine::Image>()->sprite(), "btn_pause");
    engine::Text& count = *hud.curBallCount;
    EXPECT_EQ(count.text(), "x1");
    EXPECT_NEAR(count.color().a, 1, 1e-3f);

    const engine::Picture with = Draw();
    const std::string saved = testing::TempDir() + "hud.png";
    window_->SaveFrame(saved);
    SCOPED_TRACE("the frame: " + saved);
    hud.GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    const engine::Picture without = Draw();

    struct Element {
        const char* name;
        PixelRect rect;
        int least;  // changed pixels
    };
    const std::array<Element, 3> elements{{
        {"the pause button", OnScreen(pause), OnScreen(pause).x1 - OnScreen(pause).x0},
        {"the ball count", OnScreen(count), 10},
        {"the damage text", OnScreen(*damage), 10},
    }};
    for (const Element& element : elements)
        EXPECT_GE(Changed(with, without, element.rect), element.least) << element.name;
    int elsewhere = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const bool inside = std::any_of(elements.begin(), elements.end(),
                                            [x, y](const Element& e) { return e.rect.Contains(x, y); });
            if (!inside && Differs(with, without, x, y)) ++elsewhere;
        }
    EXPECT_EQ(elsewhere, 0) << "the display covers nothing else of the battle";
}

}  // namespace
}  // namespace zumzum::test
