#pragma once
// Stage drop tests: a fresh drop manager over the shipped tables and templates, a drop parent at the world
// origin, a tagged pick-up point, a fast flight speed, one piece with its own row, and a journal of the
// bus posts and callbacks a pick-up makes, in order. A player's store is open, as in the game: the item
// cells of equipment and scroll drops read it.
#include <memory>
#include <string>
#include <vector>

#include "LevelConfigInfo.gen.h"
#include "battle/BattleFixture.h"
#include "battle/drops/StageDropManager.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Callback.h"
#include "foundation/audio/AudioControl.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"

namespace zumzum::test {

class DropTest : public BattleTest {
  protected:
    static constexpr float kFlySpeed = 2000;
    static constexpr engine::Vector3 kPickUpPoint{600, 0, 0};

    static void SetUpTestSuite() { GeneratedTables::Install(); }

    void SetUp() override {
        BattleTest::SetUp();
        config = GameData::gameConfig();
        ASSERT_NE(config, nullptr);
        savedSpeed = config->dropFlySpeed;
        config->dropFlySpeed = kFlySpeed;
        GameData::monsterWidth = GameData::monsterHeight = 100;
        engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        StageDropManager::Release();
        drops = StageDropManager::instance();
        drops->dropParent = engine::GameObject::CreateWith<engine::RectTransform>("drops")->transform();
        engine::GameObject* point = engine::GameObject::Create("PickUpPoint");
        point->SetTag("PickUpPoint");
        point->transform()->SetPosition(kPickUpPoint);
        drops->Clear();
        piece = Piece({});
        piece->m_info->m_goldFactor = 1;
        piece->m_info->m_expFactor = 1;
        Listen<int>(GameEventEnum::GetSkill, "GetSkill");
        Listen<int>(GameEventEnum::PickUpFinished, "PickUpFinished");
        Listen<int>(GameEventEnum::PlayerHealth, "PlayerHealth");
    }
    void TearDown() override {
        config->dropFlySpeed = savedSpeed;
        StageDropManager::Release();
        BattleTest::TearDown();
    }

    /// Notes every post of the member as name(payload).
    template <class A>
    void Listen(GameEventEnum member, std::string name) {
        GEM::instance()->AddEvent(member, engine::Callback<void(A)>::FromLambda([this, name](A payload) {
                                      journal.push_back(name + "(" + std::to_string(payload) + ")");
                                  }));
    }
    std::function<void()> NoteCallBack() {
        return [this] { journal.push_back("callBack"); };
    }
    /// Shown drop objects of that template under the drop parent.
    int Shown(std::string_view templateName) const {
        int shown = 0;
        engine::Transform* parent = drops->dropParent.Get();
        for (int k = 0; k < parent->childCount(); ++k) {
            engine::GameObject* child = parent->GetChild(k)->gameObject();
            if (child->activeSelf() && child->name().starts_with(templateName)) ++shown;
        }
        return shown;
    }
    /// How often a clip has started playing so far.
    static int Played(std::string_view clip) {
        int played = 0;
        for (const engine::AudioEvent& event :
             dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend()).events())
            if (event.kind == engine::AudioEvent::Kind::Play && event.clip.find(clip) != std::string::npos)
                ++played;
        return played;
    }
    /// Enough frames for every flight of the tests to land.
    static void Land() { Frames(90); }

    LocalDataScope store;
    std::shared_ptr<GameSceneConfig> config;
    float savedSpeed = 0;
    StageDropManager* drops = nullptr;
    BaseMonster* piece = nullptr;
    std::vector<std::string> journal;
};

}  // namespace zumzum::test
