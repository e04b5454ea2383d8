#pragma once
// Battle tests: a fresh engine world and battle state per test, the typed bus emptied, a board parent for the
// pieces, and pieces made straight from monster rows the test owns.
#include <deque>
#include <string>
#include <vector>

#include "MonsterConfigInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/ChessObj.h"
#include "battle/skills/SkillSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GEM.h"
#include "support/EngineTest.h"

namespace zumzum::test {

/// A monster row of the tests.
struct RowSpec {
    int id = 1001;
    std::string size = "1x1";
    int isBoss = 0;
    int character = 0;
    float hpFactor = 1;
    std::string hpDrops = {};
    std::string skillDrops = {};
    std::string ballDrops = {};
    std::string action = {};
};

class BattleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetBattleState();
        board = engine::GameObject::CreateWith<engine::RectTransform>("board");
    }
    void TearDown() override {
        ResetBattleState();
        EngineTest::TearDown();
    }
    static void ResetBattleState() {
        GEM::instance()->Clear();
        GameData::placeHolderPool = {};
        GameData::allMonsterBulletPool.clear();
        GameData::monsterWidth = GameData::monsterHeight = GameData::monsterInterval = 0;
        GameData::CurStageLayer = 1;
        GameData::CurLayerMonsterHp = 0;
        GameData::CreateMonsterCount = 0;
        GameData::showedMonsterDetailsList.clear();
        GameData::MonsterBirthPointList.clear();
        GameData::NewGrid(1);
        engine::Random::InitState(1);
    }

    /// A row kept for the test's life.
    MonsterConfigInfo* Row(const RowSpec& spec) {
        MonsterConfigInfo& row = rows.emplace_back();
        row.m_Id = spec.id;
        row.m_sizeType = spec.size;
        row.m_isBoss = spec.isBoss;
        row.m_character = spec.character;
        row.m_hpFactor = spec.hpFactor;
        row.m_popHpProb = spec.hpDrops;
        row.m_popSkillProb = spec.skillDrops;
        row.m_popAddBallProb = spec.ballDrops;
        row.m_action = spec.action;
        return &row;
    }
    /// A piece of class T on the board, bound to a row and not yet on the grid.
    template <class T = ChessObj>
    T* Piece(const RowSpec& spec, int hp = 100, engine::Vector2Int cell = {0, 0}) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("piece", board->transform());
        T* piece = go->AddComponent<T>();
        piece->UpdateItem(Row(spec), hp, cell);
        return piece;
    }

    engine::GameObject* board = nullptr;
    std::deque<MonsterConfigInfo> rows;
};

}  // namespace zumzum::test
