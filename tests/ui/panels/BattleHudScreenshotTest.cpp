// The head-up display of stage 1 drawn in a hidden window: the pause button, the ball count and a damage
// text are on the picture where the interface tree puts them. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LoadManager.h"
#include "support/VirtualDisplay.h"
#include "tests/ui/panels/BattleHudFixture.h"

namespace zumzum::test {
namespace {

class BattleHudScreenshotTest : public BattleHudTest {
  protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        if (HasFatalFailure()) return;
        if (!VirtualDisplay::Shared().available()) GTEST_SKIP() << "no display and no Xvfb";
        window = engine::SdlWindow::Open({.title = "hud", .width = 540, .height = 960, .hidden = true});
        if (!window) GTEST_SKIP() << "no window can be opened";
        engine::SpriteSource sprites{
            [](std::string_view id) { return LoadManager::LoadSprite(id); },
            [](std::string_view picture) { return BuiltInResources::Store().ReadBytes(picture); }};
        engine::RenderOutput::Main().SetBackend(std::make_unique<engine::SdlRenderer>(
            *window, std::move(sprites), engine::FindFontFile(engine::kGameFontFamily)));
    }
    void TearDown() override {
        engine::RenderOutput::Main().SetBackend(nullptr);
        BattleHudTest::TearDown();
        window.reset();
    }

    /// Pixels within the element's screen rectangle that stand out from the black clear colour.
    static int LitPixels(const engine::Picture& frame, const engine::Component& element) {
        const auto corners = element.GetComponent<engine::RectTransform>()->GetWorldCorners();
        int lit = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[1].y); ++y)
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                const engine::Color c = frame.At(x, y);
                if (std::max({c.r, c.g, c.b}) > 0.5f) ++lit;
            }
        return lit;
    }

    std::unique_ptr<engine::SdlWindow> window;
};

TEST_F(BattleHudScreenshotTest, ThePauseButtonTheBallCountAndADamageTextAreDrawn) {
    GEM::instance()->OnEvent(GameEventEnum::DamageFlyText, DamageFlyArgs{2, "-128", {0, 200}});
    Step(4);  // the count faded in, the text popped to full size
    std::optional<engine::Picture> frame = window->ReadFrame();
    ASSERT_TRUE(frame);
    const std::string saved = testing::TempDir() + "hud.png";
    window->SaveFrame(saved);
    SCOPED_TRACE("the frame: " + saved);

    engine::Button& pause = *ctrl->btn_pause;
    EXPECT_EQ(pause.GetComponent<engine::Image>()->sprite(), "btn_pause");
    EXPECT_GT(LitPixels(*frame, pause), 0) << "the pause button";

    engine::Text& count = *hud().curBallCount;
    EXPECT_EQ(count.text(), "x1");
    EXPECT_NEAR(count.color().a, 1, 1e-3f);
    EXPECT_GT(LitPixels(*frame, count), 0) << "the ball count";

    engine::Transform* damage = nullptr;
    for (int i = 0; i < hud().DamageParent->childCount(); ++i)
        if (engine::Transform* text = hud().DamageParent->GetChild(i); text->gameObject()->activeSelf())
            damage = text;
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->GetComponent<engine::Text>()->text(), "<color=#FF7A30>-128</color>");
    EXPECT_GT(LitPixels(*frame, *damage), 0) << "the damage text";

    // Beside the elements the screen is clear: the middle of the lower half shows nothing.
    EXPECT_EQ(std::max({frame->At(270, 300).r, frame->At(270, 300).g, frame->At(270, 300).b}), 0);
}

}  // namespace
}  // namespace zumzum::test
