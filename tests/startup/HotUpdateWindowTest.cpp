// The update scene's overlay drawn by Dear ImGui in a hidden window: the rows in their colours and the start
// button, which a click in it presses.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/Screen.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/ImGuiBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Input.h"
#include "support/VirtualDisplay.h"
#include "tests/startup/UpdateServerFixture.h"

namespace zumzum::test {
namespace {

class HotUpdateWindowTest : public UpdateServerFixture {
  protected:
    void SetUp() override {
        UpdateServerFixture::SetUp();
        if (!VirtualDisplay::Shared().available()) GTEST_SKIP() << "no display and no Xvfb";
        m_window = engine::SdlWindow::Open({.title = "test", .width = 540, .height = 960, .hidden = true});
        if (!m_window) GTEST_SKIP() << "no window can be opened";
    }
    void TearDown() override {
        UpdateServerFixture::TearDown();
        m_window.reset();
    }
    /// Frames in real time until `done` or 10 s.
    template <class Done>
    void RunUntil(Done done) {
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::unique_ptr<engine::SdlWindow> m_window;
};

TEST_F(HotUpdateWindowTest, TheOverlayShowsItsRowsAndAClickOnTheButtonStartsTheUpdate) {
    engine::GuiPass::Main().SetBackend(
        std::make_unique<engine::ImGuiBackend>(*m_window, engine::FindFontFile(engine::kGameFontFamily)));
    UpdateScene::Begin(m_server.Url("/"));
    RunUntil([&] { return HotUpdate::_instance != nullptr && Update().CrateonCount() > 0; });
    Frames(2);
    std::optional<engine::Picture> frame = m_window->ReadFrame();
    ASSERT_TRUE(frame);
    if (const char* keep = std::getenv("ZUMZUM_KEEP_OVERLAY")) m_window->SaveFrame(keep);
    const int height = engine::Screen::height();
    const int row = height / HotUpdate::VerticalCount;
    // The first row's box (row 8) in its light blue, seen at the row's right end, clear of its text.
    const engine::Color first = frame->At(engine::Screen::width() - 20, height - (8 * row + row / 2));
    EXPECT_NEAR(first.r, 0.7f * 0.35f, 0.03f);
    EXPECT_NEAR(first.b, 0.35f, 0.03f);

    // The button: cell 28 (column 0, row 7), its face untinted.
    const engine::Vector2 button{static_cast<float>(engine::Screen::width() / 8),
                                 static_cast<float>(height - (7 * row + row / 2))};
    EXPECT_NEAR(frame->At(4, static_cast<int>(button.y)).g, 0.35f, 0.03f);
    engine::Input::PushPointer(engine::PointerPhase::Down, button);
    Frames(1);
    engine::Input::PushPointer(engine::PointerPhase::Up, button);
    Frames(1);
    EXPECT_TRUE(Update().isUpdataBuildingTime);
    RunUntil([] { return UpdateScene::Handed(); });
    EXPECT_TRUE(UpdateScene::Handed());
}

}  // namespace
}  // namespace zumzum::test
