#pragma once
// A hidden window (OffscreenWindowTest) with the shipped data installed and the game's own renderer on it,
// so that what the engine ticks is drawn as the game draws it; the canvas metrics are reset after each test.
// Skips without a display.
#include <memory>

#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "startup/GameSprites.h"
#include "support/GeneratedTables.h"
#include "support/OffscreenWindowTest.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum::test {

class GameWindowTest : public OffscreenWindowTest {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        if (IsSkipped()) return;
        engine::RenderOutput::Main().SetBackend(std::make_unique<engine::SdlRenderer>(
            *window_, GameSprites(), engine::FindFontFile(engine::kGameFontFamily)));
    }
    void TearDown() override {
        OffscreenWindowTest::TearDown();
        CanvasWidth::ResetMetrics();
    }
};

}  // namespace zumzum::test
