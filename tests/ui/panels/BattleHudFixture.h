#pragma once
// Stage 1 entered the way the loading bar enters it: the battle scene instanced under the canvas tagged
// "GameCanvas", its pools and head-up display built, the stage entered, and its first turn started.
#include <gtest/gtest.h>

#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GEM.h"
#include "tests/ui/UiFixture.h"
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
        auto* battleRoot = engine::GameObject::CreateWith<engine::RectTransform>("GameCanvas");
        battleRoot->SetTag(std::string(GameCtrl::kCanvasTag));
        static_cast<engine::RectTransform*>(battleRoot->transform())->SetSizeDelta({1080, 1920});
        data().HomeLevelIndex = 1;
        ctrl = GameCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        ctrl->InitGameScene();
        ctrl->InitGameScenePool();
        ctrl->OnEnterMain();
        for (int i = 0; i < 100 && !ctrl->isCanShoot; ++i)
            Step();
        ASSERT_TRUE(ctrl->isCanShoot) << "the first turn starts";
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    PanelGame& hud() const { return *ctrl->gameUI; }

    GameCtrl* ctrl = nullptr;
};

}  // namespace zumzum::test
