#pragma once
// Stage 1 entered the way the game enters it, on the fixture's interface canvas: the battle scene built,
// its pools and head-up display made, the stage entered, and its first turn started.
#include <gtest/gtest.h>

#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "data/player/LocalData.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "foundation/events/GEM.h"
#include "startup/BattleScene.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelGame.h"

namespace zumzum::test {

class BattleHudTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GEM::instance()->Clear();
        // The interface draws over the battle and its touch pad, as the scene orders them.
        canvas->SetSortingOrder(1);
        engine::Random::InitState(3);
        LocalData::SetisLaucherEntryLevel(false);  // no tutorial over the board
        ctrl = BattleScene::Build();
        ASSERT_NE(ctrl, nullptr);
        BattleScene::EnterStage(*ctrl, 1);
        for (int i = 0; i < 400 && !ctrl->isCanShoot; ++i)
            Step();
        ASSERT_TRUE(ctrl->isCanShoot) << "the first turn starts";
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    PanelGame& hud() const { return *BattlePanels::Shared().Hud(); }

    GameCtrl* ctrl = nullptr;
};

}  // namespace zumzum::test
