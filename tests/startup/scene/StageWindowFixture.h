#pragma once
// Stage 1 in a hidden window as the game builds and draws it, its first turn started and the pieces' entry
// played, without the first launch's tutorial or the monster introductions; skips without a display.
#include <gtest/gtest.h>

#include <optional>

#include "battle/GameCtrl.h"
#include "data/player/LocalData.h"
#include "engine/core/Random.h"
#include "startup/BattleScene.h"
#include "support/GameWindowTest.h"
#include "support/LocalDataScope.h"

namespace zumzum::test {

class StageWindowFixture : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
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
