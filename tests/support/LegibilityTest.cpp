// The legibility check on drawn frames: a plain label on a plate of each kind, the faults it must find and
// the labels it must let pass. Skips without a display or a font.
#include "support/Legibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameWindowTest.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

// Builds small scenes of plates and labels on a canvas, lets the game's renderer draw them and
// runs the check on the picture read back.
class LegibilityTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        if (engine::FindFontFile(engine::kGameFontFamily).empty()) GTEST_SKIP() << "no font installed";
        canvas = UiDriver::BuildCanvas();
    }
    /// A plate of that colour and size at a place of the canvas (design units from its centre).
    engine::Image* Plate(engine::Color colour, engine::Vector2 size, engine::Vector2 at = {}) {
        auto* plate = UiDriver::AddWidget<engine::Image>(canvas, "Plate", size, at);
        plate->SetColor(colour);
        return plate;
    }
    /// A label on the parent, 60 design units high, centred.
    static engine::Text* Label(engine::Component* parent, std::string words, engine::Color colour,
                               engine::Vector2 at = {}, float width = 600) {
        auto* text = UiDriver::AddWidget<engine::Text>(parent, "Label", {width, 80}, at);
        text->SetText(std::move(words));
        text->SetFontSize(60);
        text->SetColor(colour);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        return text;
    }
    // Draws the scene as it now stands and returns its faults. Nothing ticks between reading the
    // picture and the check, so the rebuilt draw list matches the pixels.
    std::vector<std::string> FaultsNow(const std::vector<PanelFrame>& panels = {}) {
        Frames(2);
        std::optional<engine::Picture> frame = window_->ReadFrame();
        EXPECT_TRUE(frame.has_value());
        auto* renderer = dynamic_cast<engine::SdlRenderer*>(engine::RenderOutput::Main().backend());
        EXPECT_NE(renderer, nullptr);
        // The expectations above do not end the function, so this return prevents the use of a
        // missing picture or renderer.
        if (!frame || renderer == nullptr) return {"no frame"};
        return Legibility::Faults(*frame, *renderer, panels);
    }
    // Looks for a part of a sentence, so tests do not depend on the measured figure or on other
    // faults in the list.
    static bool Mentions(const std::vector<std::string>& faults, const std::string& words) {
        for (const std::string& fault : faults)
            if (fault.find(words) != std::string::npos) return true;
        return false;
    }

    engine::Canvas* canvas = nullptr;
};

// Needs no window, so it also runs where the drawn tests are skipped.
TEST(LegibilityContrastTest, TheWcagRatiosOfKnownPairs) {
    const float white = Legibility::RelativeLuminance(engine::Color::white());
    const float black = Legibility::RelativeLuminance(engine::Color::black());
    EXPECT_NEAR(Legibility::ContrastRatio(white, black), 21.0f, 0.01f);
    EXPECT_NEAR(Legibility::ContrastRatio(black, white), 21.0f, 0.01f) << "either order";
    EXPECT_NEAR(Legibility::ContrastRatio(white, white), 1.0f, 1e-6f);
    // A channel of 0.5 has a luminance of about 0.214, hence 1.05 / 0.264 = 3.98.
    const float grey = Legibility::RelativeLuminance({0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(Legibility::ContrastRatio(white, grey), 3.98f, 0.02f) << "mid grey against white";
}

// The unreadable cases fail in different ways. White on 0.85 grey differs by only 0.15, within the
// ink tolerance, so no background is left and the contrast is 1. Grey 0.6 on 0.4 is measured
// properly and reaches about 2, below the required 3. The faded white blends to roughly 0.24 in
// red, far from its own colour, so no letters are found.
TEST_F(LegibilityTest, TextOnItsPlateIsReadOnlyWhenItStandsOut) {
    struct Case {
        const char* what;
        engine::Color plate, text;
        bool readable;
    } cases[] = {
        {"light text on a dark plate", {0.1f, 0.12f, 0.18f, 1}, {1, 1, 1, 1}, true},
        {"dark text on a yellow plate", {1, 0.85f, 0.2f, 1}, {0.3f, 0.15f, 0, 1}, true},
        {"white text on a white bar", {1, 1, 1, 1}, {1, 1, 1, 1}, false},
        {"white text on a light grey bar", {0.85f, 0.85f, 0.85f, 1}, {1, 1, 1, 1}, false},
        {"grey text on a grey plate", {0.4f, 0.4f, 0.4f, 1}, {0.6f, 0.6f, 0.6f, 1}, false},
        {"faded text", {0.1f, 0.12f, 0.18f, 1}, {1, 1, 1, 0.15f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Image* plate = Plate(c.plate, {800, 200});
        Label(plate, "Not enough diamonds.", c.text);
        // Only the contrast is judged; faults of other kinds would not change the result.
        EXPECT_EQ(!Mentions(FaultsNow(), "contrast"), c.readable);
        // Cleared so that the next case's label is not judged together with this one.
        engine::Object::Destroy(plate->gameObject());
    }
}

// The scene grows from step to step and earlier faults stay in it, so after the clean first step
// each one looks only for its own wording.
TEST_F(LegibilityTest, TextOffTheScreenOrOutOfItsPanelAndOverlappingTextsAreFaults) {
    engine::Image* panel = Plate({0.1f, 0.12f, 0.18f, 1}, {600, 400});
    Label(panel, "Revive?", engine::Color::white(), {0, 100}, 500);
    // No content root is named, so the panel's own descendants are the ones that must lie inside
    // it.
    const std::vector<PanelFrame> frames{{panel->rectTransform()}};
    // The label's box ends 140 units above the panel's centre and 250 to either side, within the
    // panel's 200 and 300.
    EXPECT_EQ(FaultsNow(frames), std::vector<std::string>{}) << "a title inside its panel";

    // Centred on the panel's lower edge, 200 units below its middle, so the lower half of the line
    // hangs out.
    Label(panel, "No thanks, I will give up now", engine::Color::white(), {0, -200}, 900);
    EXPECT_TRUE(Mentions(FaultsNow(frames), "outside its panel"));

    // This plate is not part of the panel, so its label is held against the screen alone. The
    // label's box reaches 1100 units right of the canvas centre.
    engine::Image* edge = Plate({0.1f, 0.12f, 0.18f, 1}, {1200, 200}, {0, 800});
    Label(edge, "This is you. Keep an eye on your health!", engine::Color::white(), {500, 0}, 1200);
    EXPECT_TRUE(Mentions(FaultsNow(frames), "outside the screen"));

    // Only 20 units to the right of "Revive?" and 10 above it, little against letters of size 60,
    // so the two lines share most of their height.
    Label(panel, "Paused", engine::Color::white(), {20, 110}, 500);
    EXPECT_TRUE(Mentions(FaultsNow(frames), "overlap"));
}

}  // namespace
}  // namespace zumzum::test
