// A reset tears the world down as a scene load does: every live behaviour of both scenes gets OnDisable and
// OnDestroy, so the handlers it registered on the buses go with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "foundation/events/GEM.h"
#include "foundation/events/GameEventEnum.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using zumzum::GameEventEnum;
using zumzum::GEM;

std::vector<std::string> journal;

// Hears the battle bus while it lives, as the battle's components do.
class Listener : public engine::Behaviour {
  public:
    explicit Listener(std::string t) : tag(std::move(t)) {}
    std::string tag;

    void Heard() { journal.push_back(tag + " heard"); }

  protected:
    void Awake() override { GEM::Hook(true, GameEventEnum::UpdateRayCast, Handler()); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override {
        journal.push_back(tag + ".OnDestroy");
        GEM::Hook(false, GameEventEnum::UpdateRayCast, Handler());
    }

  private:
    engine::Callback<void()> Handler() { return engine::Callback<void()>::bind<&Listener::Heard>(this); }
};

class EngineResetTest : public zumzum::test::EngineTest {};

TEST_F(EngineResetTest, TearsDownBothScenesAsASceneLoadDoes) {
    journal.clear();
    GameObject::Create("active")->AddComponent<Listener>("active");
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Listener>("kept");
    engine::Object::DontDestroyOnLoad(kept);
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Listener>("off");
    off->SetActive(false);
    journal.clear();

    engine::Engine::Reset();

    EXPECT_EQ(journal, (std::vector<std::string>{"active.OnDisable", "active.OnDestroy", "off.OnDestroy",
                                                 "kept.OnDisable", "kept.OnDestroy"}));
    journal.clear();
    zumzum::test::LogCapture log;
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.lines.empty()) << "no handler outlived its owner";
}

}  // namespace
