#pragma once
// Buff tests: the battle fixture with an avatar of known attack, the buff system of the test's world, buff
// rows the test owns, and a journal of the pieces that leave the board.
#include <deque>
#include <string>
#include <vector>

#include "BuffDataInfo.gen.h"
#include "battle/BattleFixture.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/player/PlayerCtrl.h"
#include "support/GeneratedTables.h"

namespace zumzum::test {

/// A buff row of the tests.
struct BuffSpec {
    int id = 100;
    std::string type = "BuffStatus";
    int maxLimit = 1;
    int holdRound = 1;
    std::vector<float> params = {};
    int damageType = static_cast<int>(BuffSpecialStatus::Frozen);
};

class BuffTest : public BattleTest {
  protected:
    static constexpr int kAttack = 101;
    // Shipped rows: Burn (limit 3, two turns, 0.2 of the attack, fire) and Freeze (limit 1, one turn, water).
    static constexpr int kShippedBurn = 1;
    static constexpr int kShippedFreeze = 2;

    static void SetUpTestSuite() { GeneratedTables::Install(); }
    void SetUp() override {
        BattleTest::SetUp();
        avatar = engine::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
        avatar->_player = GamePlayer{};
        avatar->_player->atk = kAttack;
        buffs = BuffSystem::Instance();
        GEM::instance()->AddEvent(GameEventEnum::ChessWipeOut,
                                  engine::Callback<void(engine::GameObject*)>::FromLambda(
                                      [this](engine::GameObject* go) { wipedOut.push_back(go); }));
        GEM::instance()->AddEvent(
            GameEventEnum::DamageFlyText,
            engine::Callback<void(DamageFlyArgs)>::FromLambda([this](DamageFlyArgs) { ++damageTexts; }));
    }

    /// A row kept for the test's life.
    const BuffDataInfo& BuffRow(const BuffSpec& spec) {
        BuffDataInfo& row = buffRows.emplace_back();
        row.m_Id = spec.id;
        row.m_Type = spec.type;
        row.m_maxLimit = spec.maxLimit;
        row.m_holdRound = spec.holdRound;
        row.m_Params = spec.params;
        row.m_damageType = spec.damageType;
        return row;
    }
    /// Turns left of each buff of that row, in the order added; empty when the row has no list.
    static std::vector<int> TurnsLeft(BuffBag& bag, int id) {
        std::vector<int> turns;
        if (const auto* list = bag._buffs.Find(id))
            for (const auto& buff : *list)
                turns.push_back(buff->_holdRound);
        return turns;
    }
    static int StatusCount(BuffBag& bag, BuffSpecialStatus status) {
        const int* count = bag._specialStatusCounter.Find(status);
        return count == nullptr ? -1 : *count;
    }
    static engine::GameObject* Effect(BuffBag& bag, BuffSpecialStatus status) {
        auto it = bag._buffEffectCounter.find(status);
        return it == bag._buffEffectCounter.end() ? nullptr : it->second.Get();
    }

    PlayerCtrl* avatar = nullptr;
    BuffSystem* buffs = nullptr;
    std::deque<BuffDataInfo> buffRows;
    std::vector<engine::GameObject*> wipedOut;
    int damageTexts = 0;
};

}  // namespace zumzum::test
