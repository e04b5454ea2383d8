#pragma once
// Avatar tests: a running timer service, an avatar with two animators of known clip lengths and chosen
// stats, and a journal of what the avatar posts on the battle bus (floating texts, GameOver, its own
// animation requests are heard by the avatar itself).
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "foundation/events/GEM.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"

namespace zumzum::test {

/// Hears the avatar's posts; a plain object, so it is always alive and must be unhooked.
struct BusJournal {
    std::vector<DamageFlyArgs> texts;
    int gameOvers = 0;

    void OnText(DamageFlyArgs args) { texts.push_back(std::move(args)); }
    void OnGameOver() { ++gameOvers; }
    engine::Callback<void(DamageFlyArgs)> Text() {
        return engine::Callback<void(DamageFlyArgs)>::bind<&BusJournal::OnText>(this);
    }
    engine::Callback<void()> Over() { return engine::Callback<void()>::bind<&BusJournal::OnGameOver>(this); }
    std::vector<std::string> Strings() const {
        std::vector<std::string> out;
        for (const DamageFlyArgs& text : texts)
            out.push_back(text.str);
        return out;
    }
};

inline std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name, float length) {
    return std::make_shared<engine::AnimationClip>(name, length, std::vector<engine::AnimationEvent>{});
}

class AvatarTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        engine::GameObject* go = engine::GameObject::Create("Player");
        // "hit" is longer on the second animator; "idle" only the first has.
        body = engine::GameObject::Create("body", go->transform())->AddComponent<engine::Animator>();
        body->clips = {Clip("idle", 1.0f), Clip("hit", 0.3f), Clip("attackready", 0.2f), Clip("run_L", 0.5f)};
        arms = engine::GameObject::Create("arms", go->transform())->AddComponent<engine::Animator>();
        arms->clips = {Clip("hit", 0.5f), Clip("attackready", 0.25f), Clip("run_L", 0.4f)};
        body->Play("idle");
        avatar = go->AddComponent<PlayerCtrl>();
        avatar->_animator = {body, arms};
        avatar->_player = Stats(100, 100);
        GEM::instance()->AddEvent(GameEventEnum::DamageFlyText, journal.Text());
        GEM::instance()->AddEvent(GameEventEnum::GameOver, journal.Over());
    }
    void TearDown() override {
        GEM::instance()->RemoveEvent(GameEventEnum::DamageFlyText, journal.Text());
        GEM::instance()->RemoveEvent(GameEventEnum::GameOver, journal.Over());
        engine::Object::Destroy(avatar->gameObject());
        Frames(1);
        EngineTest::TearDown();
    }
    static GamePlayer Stats(int hp, int limit) {
        GamePlayer stats;
        stats.hp = hp;
        stats.hpUpLimit = limit;
        return stats;
    }
    /// A hit that never misses (missProb -100 leaves the chance below any draw).
    static PlayerHitArgs Hit(float atk, bool isBoss = false, bool isRemote = false) {
        return PlayerHitArgs{isRemote, isBoss, atk};
    }
    void NeverMiss() { avatar->_player->missProb = -100; }
    static void Post(GameEventEnum member, const auto& payload) { GEM::instance()->OnEvent(member, payload); }

    PlayerCtrl* avatar = nullptr;
    engine::Animator* body = nullptr;
    engine::Animator* arms = nullptr;
    BusJournal journal;
};

}  // namespace zumzum::test
