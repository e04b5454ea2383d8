#pragma once
// A battle stand-in for the ball tests: the shipped tables and templates, a canvas at the battle's root
// scale with the launch point at its origin, the ball system wired to a fixed player attack, a small board
// grid of pieces and wall colliders on the battle's layers. Events the balls post are recorded.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MonsterConfigInfo.gen.h"
#include "battle/balls/Ball.h"
#include "battle/balls/BallSystem.h"
#include "battle/balls/BattleLayers.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/skills/ComboSystem.h"
#include "battle/skills/SkillSystem.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/time/Time.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/events/GEM.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"

namespace zumzum::test {

/// Keeps a handler on the battle bus for the life of the recorder.
template <class... A>
class BusRecorder {
  public:
    explicit BusRecorder(GameEventEnum member) : member_(member) {
        handler_ =
            engine::Callback<void(A...)>::FromLambda([this](A... args) { posts.emplace_back(args...); });
        GEM::instance()->AddEvent(member_, handler_);
    }
    ~BusRecorder() { GEM::instance()->RemoveEvent(member_, handler_); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    std::vector<std::tuple<A...>> posts;

  private:
    GameEventEnum member_;
    engine::Callback<void(A...)> handler_;
};

class BallFixture : public EngineTest {
  protected:
    static constexpr float kRootScale = 0.01f;
    static constexpr int kAttack = 100;
    static constexpr float kSpeed = 10;
    static constexpr float kInterval = 0.1f;

    void SetUp() override {
        EngineTest::SetUp();
        GeneratedTables::Install();
        BattleLayers::NameLayers();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->transform()->SetLocalScale({kRootScale, kRootScale, 1});
        launchPoint = engine::GameObject::Create("LaunchPoint", canvas->transform())->transform();
        audio = engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        config = GameData::gameConfig();
        ASSERT_NE(config, nullptr);
        savedSpeed = config->ballMoveSpeed;
        savedInterval = config->ballShootInterval;
        config->ballMoveSpeed = kSpeed;
        config->ballShootInterval = kInterval;
        system = BallSystem::Instance();
        system->BallRoot = launchPoint;
        system->m_playerAttack = [] { return kAttack; };
        SkillSystem::Instance()->Clear();
        GameData::NewGrid(5);
    }
    void TearDown() override {
        config->ballMoveSpeed = savedSpeed;
        config->ballShootInterval = savedInterval;
        GameData::monsterArr.clear();
        // Leaving the scene switches the balls off, so none stays on the battle bus.
        engine::Object::Destroy(launchPoint->root()->gameObject());
        Frames(1);
        EngineTest::TearDown();
    }

    /// Fixed steps of 0.02 s, one per frame.
    static void Steps(int n) { Frames(n, engine::Time::kFixedDeltaTime); }

    /// Clip ids of the sounds played so far.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event :
             dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend()).events())
            if (event.kind == engine::AudioEvent::Kind::Play) clips.push_back(event.clip);
        return clips;
    }

    /// A static wall on a layer, in world units.
    static engine::BoxCollider2D* Wall(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                       int layer = BattleLayers::kEnvironment) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({center.x, center.y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    /// Walls left, right and top and the floor around [-half, half] x [floorY, topY].
    void ClosedBox(float half, float floorY, float topY) {
        const float height = topY - floorY;
        Wall("Left", {-half - 0.5f, (floorY + topY) / 2}, {1, height + 2});
        Wall("Right", {half + 0.5f, (floorY + topY) / 2}, {1, height + 2});
        Wall("Top", {0, topY + 0.5f}, {2 * half + 2, 1});
        Wall("Floor", {0, floorY - 0.5f}, {2 * half + 2, 1}, BattleLayers::kRecycle);
    }

    /// A 1x1 piece of that character with hp hit points, registered in the grid at the cell, one world unit
    /// per cell.
    BaseMonster* Piece(int x, int y, int hp = 1000, int character = 0) {
        auto& row = rows.emplace_back();
        row.m_Id = 100 + static_cast<int>(rows.size());
        row.m_sizeType = "1x1";
        row.m_hpFactor = 1;
        row.m_character = character;
        engine::GameObject* go = engine::GameObject::Create("Piece");
        go->SetLayer(BattleLayers::kMonster);
        go->transform()->SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 0.9f});
        auto* piece = go->AddComponent<BaseMonster>();
        piece->UpdateItem(&row, hp, {x, y});
        EXPECT_TRUE(GameData::AddMonster({x, y}, piece));
        return piece;
    }
    /// A contact with the piece, as physics or the prediction would deliver it.
    static engine::Collision2D ContactWith(const engine::Component& target) {
        engine::Collision2D collision;
        collision.collider = target.GetComponent<engine::Collider2D>();
        collision.contactCount = 1;
        return collision;
    }

    LocalDataScope data;
    AudioControl* audio = nullptr;
    engine::Transform* launchPoint = nullptr;
    std::shared_ptr<GameSceneConfig> config;
    float savedSpeed = 0, savedInterval = 0;
    BallSystem* system = nullptr;
    std::deque<MonsterConfigInfo> rows;
};

}  // namespace zumzum::test
