// The developer panel in the window: its GUI pass drawn over the frame the game's renderer drew in the same
// tick, whichever of the two the engine runs first, and each frame shown once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/gui/GuiPass.h"
#include "engine/gui/RecordingGui.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderOutput.h"
#include "engine/render/SpriteSource.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/ImGuiBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "foundation/utils/PersistentDataPath.h"
#include "support/OffscreenWindowTest.h"
#include "support/TempDir.h"
#include "tools/devpanel/DevAssistantGUI.h"

namespace zumzum::test {
namespace {

using engine::Color;

// Hands every element to the window's backend and keeps the texts, to see what reached the window.
class SeenOverGame final : public engine::GuiBackend {
  public:
    // Only a reference is kept, so the window's backend must outlive this object. The fixture owns
    // that backend and releases it after the engine.
    explicit SeenOverGame(engine::ImGuiBackend& shown) : m_shown(shown) {}
    void BeginPass() override { m_seen.BeginPass(), m_shown.BeginPass(); }
    void EndPass() override { m_seen.EndPass(), m_shown.EndPass(); }
    void Box(const engine::Rect& area, Color tint) override {
        m_seen.Box(area, tint), m_shown.Box(area, tint);
    }
    void Label(const engine::Rect& area, std::string_view text, const engine::GuiStyle& style) override {
        m_seen.Label(area, text, style), m_shown.Label(area, text, style);
    }
    bool Button(const engine::Rect& area, std::string_view caption, Color tint,
                const engine::GuiStyle& style) override {
        // The recorder's answer is dropped. Whether the button was pressed is decided by the
        // window's backend alone, as it would be without the recorder.
        m_seen.Button(area, caption, tint, style);
        return m_shown.Button(area, caption, tint, style);
    }
    void TextField(const engine::Rect& area, std::string& text, const engine::GuiStyle& style) override {
        m_seen.TextField(area, text, style), m_shown.TextField(area, text, style);
    }
    std::vector<std::string> Texts() const { return m_seen.Texts(); }

  private:
    engine::RecordingGui m_seen;
    engine::ImGuiBackend& m_shown;
};

// Full blue without red or green: CoveredAtTheTop tells the panel from the game by these values,
// so changing the colour means changing that check too.
const Color kGameBackground{0, 0, 1, 1};

// The parameter chooses the order in which the two backends are set: true sets the game's renderer
// first, false the GUI. Each test runs once for each.
class DevPanelWindowTest : public OffscreenWindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        // A skip in the base SetUp only leaves that function. Without this return the code below
        // would go on and use a window that may not exist.
        if (IsSkipped()) return;
        const std::string folder = dir / "";
        PersistentDataPath::SetProvider([folder] { return folder; });
        // The fixture keeps this backend itself instead of handing it to the GUI pass, because
        // FramesShown calls it directly after each frame.
        m_shown = std::make_unique<engine::ImGuiBackend>(
            *window_, engine::FindFontFile(engine::kGameFontFamily), engine::ImGuiBackend::Layer::OverGame);
        // The engine runs its modules in the order they were first asked for.
        if (GetParam()) {
            SetGame();
            SetGui();
        } else {
            SetGui();
            SetGame();
        }
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        // The tag marks this camera as the main one. Its background colour is what the pixel
        // checks expect wherever the panel draws nothing.
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(kGameBackground);
    }
    // The engine, then the GUI backend it draws through, then the window both draw into.
    void TearDown() override {
        // Each step releases something that the next one's object is still referred to by, so the
        // order must stay. This also runs after a skipped SetUp, where resetting an empty pointer
        // does nothing.
        EngineTest::TearDown();
        m_shown.reset();
        window_.reset();
        PersistentDataPath::SetProvider(nullptr);
    }
    void SetGame() {
        auto renderer = std::make_unique<engine::SdlRenderer>(*window_, engine::SpriteSource{}, "");
        // Presenting is left to the GUI backend. If the renderer presented as well, the count of
        // one present per frame would not hold. The call has to come before the move, which leaves
        // the pointer empty.
        renderer->LeavePresentToGui();
        engine::RenderOutput::Main().SetBackend(std::move(renderer));
    }
    void SetGui() {
        auto seen = std::make_unique<SeenOverGame>(*m_shown);
        // The raw pointer is taken before ownership moves to the GUI pass, and can be used only as
        // long as the pass keeps that backend.
        m_seen = seen.get();
        engine::GuiPass::Main().SetBackend(std::move(seen));
    }
    void FramesShown(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // The engine frame lets the game and the panel draw in either order. This call comes
            // after both, puts the GUI on top and shows the result.
            m_shown->ShowOverGame();
        }
    }
    // Pixels of the frame's top rows (the panel's tabs) that are not the game's background; the picture's
    // rows count from the bottom.
    int CoveredAtTheTop() const {
        std::optional<engine::Picture> frame = window_->ReadFrame();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the next line leaves by hand.
        EXPECT_TRUE(frame);
        if (!frame) return 0;
        int covered = 0;
        for (int y = frame->height - 20; y < frame->height; ++y)
            for (int x = 0; x < frame->width; ++x) {
                const Color pixel = frame->At(x, y);
                // Both colours are needed: white text has full blue like the background and is
                // told apart only by its red. A pixel adds one at most, even when both conditions
                // hold.
                covered += std::abs(pixel.b - kGameBackground.b) > 0.1f || pixel.r > 0.1f;
            }
        return covered;
    }

    TempDir dir;
    std::unique_ptr<engine::ImGuiBackend> m_shown;
    SeenOverGame* m_seen = nullptr;
};

TEST_P(DevPanelWindowTest, TheOpenPanelIsDrawnOverTheGamesFrameWhichIsShownOncePerFrame) {
    auto* panel = engine::GameObject::Create("Dev")->AddComponent<DevAssistantGUI>();
    // Only the difference counts, so presents made before this point do not matter.
    const int before = window_->presentCount();
    FramesShown(3);
    EXPECT_EQ(window_->presentCount() - before, 3) << "one present per frame";
    const std::vector<std::string> texts = m_seen->Texts();
    for (const char* tab : {"开关", "速度", "Log", "广告"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), tab), texts.end()) << tab;
    EXPECT_GT(CoveredAtTheTop(), 100) << "the tabs over the game";
    std::optional<engine::Picture> frame = window_->ReadFrame();
    ASSERT_TRUE(frame);
    // Rows count from the bottom, so this point lies low in the picture, away from the tabs. If
    // the GUI pass cleared the window before drawing, the blue would be lost here.
    const Color below = frame->At(270, 60);
    EXPECT_NEAR(below.b, 1, 0.02f) << "the game's frame under the panel, not cleared";

    panel->isShow = false;
    // Frames must still be presented while the panel draws nothing: 3 earlier and 2 now make 5.
    FramesShown(2);
    EXPECT_EQ(window_->presentCount() - before, 5);
    EXPECT_TRUE(m_seen->Texts().empty());
    EXPECT_EQ(CoveredAtTheTop(), 0) << "the hidden panel leaves the game's frame as drawn";
}

// The second argument names the two runs by their order, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(EitherOrder, DevPanelWindowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GameFirst" : "GuiFirst"; });

}  // namespace
}  // namespace zumzum::test
