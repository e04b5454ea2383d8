#pragma once
// Stage 1 of the game's own scene in a hidden window: the renderer with the game's sprites and font, the
// scene built, the stage entered and its first turn started. Skips without a display; a subclass's SetUp
// checks IsSkipped() and HasFatalFailure() after this one's.
#include <gtest/gtest.h>

#include <memory>

#include "battle/GameCtrl.h"
#include "battle/scene/BattleScene.h"
#include "data/player/LocalData.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Random.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "foundation/resources/BuiltInResources.h"
#include "startup/GameSprites.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/OffscreenWindowTest.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum::test {

class StageWindowFixture : public OffscreenWindowTest {
  protected:
    static void SetUpTestSuite() {
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        GeneratedTables::Install();
    }
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        if (IsSkipped()) return;
        engine::RenderOutput::Main().SetBackend(std::make_unique<engine::SdlRenderer>(
            *window_, GameSprites(), engine::FindFontFile(engine::kGameFontFamily)));
        engine::Random::InitState(1);
        LocalData::SetisLaucherEntryLevel(false);  // no tutorial over the board
        ctrl = BattleScene::Build();
        ASSERT_NE(ctrl, nullptr);
        BattleScene::EnterStage(*ctrl, 1);
        for (int i = 0; i < 1200 && !ctrl->isCanShoot; ++i)
            Frames(1);
        ASSERT_TRUE(ctrl->isCanShoot) << "the first turn never started";
    }
    void TearDown() override {
        OffscreenWindowTest::TearDown();
        CanvasWidth::ResetMetrics();
    }

    LocalDataScope store;
    GameCtrl* ctrl = nullptr;
};

}  // namespace zumzum::test
