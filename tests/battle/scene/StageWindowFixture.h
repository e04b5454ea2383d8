#pragma once
// Stage 1 in a hidden window as the game builds and draws it, its first turn started and the pieces' entry
// played, without the first launch's tutorial or the monster introductions; skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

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
        Frames(60);  // the pieces' entry flashes fade
        // The introductions of the stage's first monster kinds cover the board until they close.
        for (int i = 0; i < 600 && ctrl->monsterShowTipsParent->childCount() > 0; ++i)
            Frames(1);
    }
    void TearDown() override {
        OffscreenWindowTest::TearDown();
        CanvasWidth::ResetMetrics();
    }

    /// The last frame drawn.
    engine::Picture Frame() const {
        std::optional<engine::Picture> frame = window_->ReadFrame();
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(engine::Picture{});
    }

    LocalDataScope store;
    GameCtrl* ctrl = nullptr;
};

}  // namespace zumzum::test
