// What the window build draws of the canvas beyond plain graphics: clipping by masks, nested canvases
// sorted on their own, and labels in coloured and sized stretches. Read back from a hidden window.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/OffscreenWindowTest.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

using engine::Color;

// Draws small canvas scenes through the SDL renderer into a hidden window and judges them by the
// pixels read back. SetUp installs the renderer and builds the canvas; a test adds widgets, then
// Draw runs one frame and returns its picture. Near judges single pixels of flat colour, while
// Count measures whole boxes for text, whose exact pixels depend on the font. Tests that loop over
// cases reset the engine and call SetUp again, so each case has a canvas of its own.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The 540x960 screen shows the 1080-wide design canvas at half scale, centred on (270, 480).
class SdlCanvasDrawingTest : public OffscreenWindowTest {
  protected:
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must leave as well
        // before it uses the window.
        if (IsSkipped()) return;
        fontFile = engine::FindFontFile(engine::kGameFontFamily);
        engine::RenderOutput::Main().SetBackend(
            std::make_unique<engine::SdlRenderer>(*window_, engine::SpriteSource{}, fontFile));
        canvas = UiDriver::BuildCanvas();
    }
    engine::Picture Draw() {
        Frames(1);
        std::optional<engine::Picture> frame = window_->ReadFrame();
        // A function that returns a value can't use the ASSERT macros, so a failed read is
        // recorded here and an empty picture is returned.
        EXPECT_TRUE(frame);
        return frame ? *frame : engine::Picture{};
    }
    // The tolerance is about 12 steps of 255 in each channel. Alpha is not compared.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }
    // The pixels of a screen box for which `pick` holds: how many, and their mean x.
    static std::pair<int, float> Count(const engine::Picture& frame, engine::Rect box,
                                       const std::function<bool(Color)>& pick) {
        // The upper edges of the box are left out, so neighbouring boxes share no pixel. With no
        // match the mean is given as 0, which avoids dividing by zero.
        int count = 0;
        float xs = 0;
        for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
            for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x)
                if (pick(frame.At(x, y))) ++count, xs += static_cast<float>(x);
        return {count, count ? xs / static_cast<float>(count) : 0.0f};
    }

    std::string fontFile;
    engine::Canvas* canvas = nullptr;
};

TEST_F(SdlCanvasDrawingTest, MasksCutAwayWhatLiesOutsideThem) {
    enum class Clipper { RectMask2D, Mask, Nested };
    for (Clipper clipper : {Clipper::RectMask2D, Clipper::Mask, Clipper::Nested}) {
        engine::Engine::Reset();
        SetUp();
        // A 100 x 100 pixel window round the centre over a 300 x 100 red bar.
        engine::RectTransform* window = UiDriver::AddRect(canvas, "Window", {200, 200});
        // The Mask goes on an object with an Image, whose own drawing is switched off; RectMask2D
        // is added to a bare rectangle.
        if (clipper == Clipper::Mask) {
            window->gameObject()->AddComponent<engine::Image>()->SetColor(kBlue);
            window->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
        } else {
            window->gameObject()->AddComponent<engine::RectMask2D>();
        }
        engine::RectTransform* parent = window;
        if (clipper == Clipper::Nested) {
            // A second clipper over the right half: only the overlap shows.
            parent = UiDriver::AddRect(window, "Right", {200, 200}, {100, 0});
            parent->gameObject()->AddComponent<engine::RectMask2D>();
        }
        // In the nested case the bar's offset of -100 cancels its parent's +100, so the bar is
        // centred on the screen in all three cases.
        UiDriver::AddWidget<engine::Image>(
            parent, "Bar", {600, 200},
            clipper == Clipper::Nested ? engine::Vector2{-100, 0} : engine::Vector2{})
            ->SetColor(kRed);
        const engine::Picture frame = Draw();
        // The window covers x 220 to 320. The nested clipper is centred 50 pixels further right
        // and covers 270 to 370, so the overlap is 270 to 320: only the left edge differs between
        // the cases.
        const int left = clipper == Clipper::Nested ? 270 : 220;
        EXPECT_TRUE(Near(frame.At(left + 5, 480), kRed)) << static_cast<int>(clipper);
        EXPECT_TRUE(Near(frame.At(315, 480), kRed)) << static_cast<int>(clipper);
        EXPECT_TRUE(Near(frame.At(left - 5, 480), Color::black())) << static_cast<int>(clipper);
        EXPECT_TRUE(Near(frame.At(325, 480), Color::black())) << static_cast<int>(clipper);
        EXPECT_TRUE(Near(frame.At(270, 535), Color::black())) << static_cast<int>(clipper);
    }
}

TEST_F(SdlCanvasDrawingTest, ANestedCanvasWithOverrideSortingDrawsByItsOwnOrder) {
    struct Case {
        bool overrideSorting;
        int order;
        Color seen;
    };
    // Blue is added after the nested canvas and so covers it in plain hierarchy order. Without the
    // override the order 5 has no effect; with it, 1 lifts red above the outer canvas and -1 puts
    // it behind.
    const Case cases[] = {{false, 5, kBlue}, {true, 1, kRed}, {true, -1, kBlue}};
    for (const Case& c : cases) {
        engine::Engine::Reset();
        SetUp();
        auto* nested =
            UiDriver::AddRect(canvas, "Popup", {200, 200})->gameObject()->AddComponent<engine::Canvas>();
        nested->SetOverrideSorting(c.overrideSorting);
        nested->SetSortingOrder(c.order);
        UiDriver::AddWidget<engine::Image>(nested, "Red", {200, 200})->SetColor(kRed);
        UiDriver::AddWidget<engine::Image>(canvas, "Blue", {200, 200})->SetColor(kBlue);
        EXPECT_TRUE(Near(Draw().At(270, 480), c.seen)) << c.overrideSorting << " " << c.order;
    }
}

TEST_F(SdlCanvasDrawingTest, LabelsDrawTheirStretchesInTheirColoursAndSizes) {
    if (fontFile.empty()) GTEST_SKIP() << "no font installed";
    auto* label = UiDriver::AddWidget<engine::Text>(canvas, "Label", {1000, 400});
    label->SetText("<color=#FF0000>金金</color><color=#00FF00>币币</color>");
    label->SetFontSize(160);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Picture frame = Draw();
    // This is the label's own rectangle on the screen: 1000 by 400 at half scale, centred on (270,
    // 480).
    const engine::Rect box{20, 380, 500, 200};
    // Glyph edges blend into the black background, so only strongly coloured pixels are counted.
    auto [red, redX] = Count(frame, box, [](Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; });
    auto [green, greenX] = Count(frame, box, [](Color c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.3f; });
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 200);
    // The text is centred with two characters of equal size in each colour, so the colours meet at
    // the screen's middle, x 270.
    EXPECT_LT(redX, 270) << "the red stretch comes first";
    EXPECT_GT(greenX, 270);

    // The larger stretch stands taller on the shared baseline.
    label->SetText("<size=240>金</size>金");
    label->SetColor(Color::white());
    frame = Draw();
    auto lit = [](Color c) { return c.r > 0.5f; };
    // Counts the pixel rows that hold at least one lit pixel between two x positions, which
    // measures the height of the ink and not its amount.
    auto rowsLit = [&](float x0, float x1) {
        int rows = 0;
        for (int y = 300; y < 660; ++y)
            rows += Count(frame, {x0, static_cast<float>(y), x1 - x0, 1}, lit).first > 0;
        return rows;
    };
    const int big = rowsLit(20, 270), small = rowsLit(270, 520);
    // The sizes stand at 240 to 160, a ratio of 1.5; asking for 1.3 leaves room for rounding to
    // whole pixels.
    EXPECT_GT(big, small * 1.3f) << big << " rows against " << small;
    // With nothing drawn on the right, small would be 0 and the comparison above would still pass.
    EXPECT_GT(small, 20);
}

}  // namespace
}  // namespace zumzum::test
