#pragma once
// Skill tests: the ball tests' battle stand-in (shipped tables, ball system) with a running timer service
// and an avatar of chosen stats, and a fresh skill and combo state.
#include <gtest/gtest.h>

#include <vector>

#include "battle/balls/BallFixture.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/skills/ComboSystem.h"
#include "battle/skills/SkillSystem.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum::test {

class SkillFixture : public BallFixture {
  protected:
    static constexpr int kLightning = 2;

    void SetUp() override {
        BallFixture::SetUp();
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        avatar = engine::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
        SetStats(100, 100, 100);
        skills = SkillSystem::Instance();
        skills->Clear();
        ComboSystem::Instance()->ClearComboEvents();
        ComboSystem::Instance()->ResetCombo();
    }
    void TearDown() override {
        skills->Clear();
        BallFixture::TearDown();
    }

  public:
    void SetStats(int atk, int hp, int limit) {
        GamePlayer stats;
        stats.atk = atk;
        stats.hp = hp;
        stats.hpUpLimit = limit;
        avatar->_player = stats;
    }
    /// Kinds of the held balls, in hand order.
    std::vector<int> Hand() const {
        std::vector<int> kinds;
        for (Ball* ball : system->HoldBalls())
            kinds.push_back(ball->ID());
        return kinds;
    }

    PlayerCtrl* avatar = nullptr;
    SkillSystem* skills = nullptr;
};

}  // namespace zumzum::test
