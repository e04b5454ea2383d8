#pragma once
// The turn controller on a small board: the layer-spawning controller with the timer service, a launch
// point, a known ball speed, and helpers that end a ball phase the way the balls do.
#include <array>
#include <memory>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/GameCtrl.h"
#include "battle/SpawnFixture.h"
#include "battle/balls/BallFixture.h"
#include "battle/balls/BallSystem.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/FindObjects.h"
#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "support/LocalDataScope.h"
#include "support/TestAdsBridge.h"
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelResurgence.h"

namespace zumzum::test {

inline constexpr int kSlime = 1001;
inline constexpr int kSpiderQueen = 2001;  // a 2x2 boss

class TurnTest : public SpawnTest {
  protected:
    static constexpr float kDt = 0.05f;
    static constexpr float kBallMoveSpeed = 3;

    void SetUp() override {
        SpawnTest::SetUp();
        BattleScreens::Use(&BattlePanels::Shared());
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        config = GameData::gameConfig();
        ASSERT_NE(config, nullptr);
        saved = {config->ballMoveSpeed, config->batmanAtkTime, config->bossAtkTime};
        config->ballMoveSpeed = kBallMoveSpeed;
        config->batmanAtkTime = config->bossAtkTime = 0.5f;
        ctrl->ballStartPoint =
            engine::GameObject::CreateWith<engine::RectTransform>("launch", ctrl->transform())->transform();
        ctrl->onStageResult = [this](bool isPass) { results.push_back(isPass); };
        BallSystem::Instance()->Clear();
        GameData::isResurgence = false;
        LocalData::SetisLaucherEntryLevel(false);  // no tutorial over these turns
    }
    void TearDown() override {
        config->ballMoveSpeed = saved[0];
        config->batmanAtkTime = saved[1];
        config->bossAtkTime = saved[2];
        engine::Time::SetTimeScale(1);
        BattleScreens::Use(nullptr);
        SpawnTest::TearDown();
    }
    /// Enters a layout as a stage entry does, then lets its first turn start.
    void Enter(std::shared_ptr<MyStageInfo> info) {
        ctrl->InitEvent();
        ASSERT_TRUE(Start(std::move(info)).has_value());
        Seconds(0.1f);
    }
    /// Ticks for that many seconds of real time.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    /// Every ball of the turn comes back at once (a turn whose balls were never shot too).
    static void EndBallPhase() {
        BallSystem* balls = BallSystem::Instance();
        if (balls->HoldBallCount() == balls->TotalBallCount())
            GEM::instance()->OnEvent(GameEventEnum::recycleBall, static_cast<Ball*>(nullptr));
        else
            balls->ReturnAllBalls(false);
    }

    std::shared_ptr<GameSceneConfig> config;
    std::array<float, 3> saved{};
    /// The revive offers still waiting for the player.
    static std::vector<PanelResurgence*> Offers() {
        std::vector<PanelResurgence*> open = engine::FindObjectsOfType<PanelResurgence>();
        std::erase_if(open, [](const PanelResurgence* offer) { return offer->IsResolved(); });
        return open;
    }

    std::vector<bool> results;
    /// The player store the stage's end writes to.
    LocalDataScope store;
    TestAdsScope ads;
};

}  // namespace zumzum::test
