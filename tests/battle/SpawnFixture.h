#pragma once
// Layer spawning over the shipped monster table: a turn controller with a 1080-unit square board, its piece
// pools stocked with plain pieces (no piece templates are needed), and small layouts built in code.
#include <set>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/GameCtrl.h"
#include "data/tables/ShippedTables.h"

namespace zumzum::test {

/// A layer of a test layout.
inline RowStageInfo Layer(std::vector<std::vector<int>> fixedRows = {}, std::vector<int> must = {},
                          std::vector<RandomMonsterInfo> random = {}, int countMin = 0, int countMax = 0) {
    RowStageInfo layer;
    layer.monsterHP = 10;
    for (auto& rowList : fixedRows)
        layer.fixMonsterList.push_back({std::move(rowList)});
    layer.mustMonsterList = std::move(must);
    layer.randomMonsterList = std::move(random);
    layer.randomCountMin = countMin;
    layer.randomCountMax = countMax;
    return layer;
}

/// A layout of those layers on a board of that many columns.
inline std::shared_ptr<MyStageInfo> Layout(int columns, std::vector<RowStageInfo> layers) {
    auto info = std::make_shared<MyStageInfo>();
    info->rowCount = columns;
    info->totalLayer = static_cast<int>(layers.size());
    info->totalMonsterCount = 10;
    info->monsterAtk = 20;
    info->m_bloodBag = 2;
    info->stageInfoList = std::move(layers);
    return info;
}

class SpawnTest : public BattleTest {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }

    void SetUp() override {
        BattleTest::SetUp();
        NewController();
    }
    /// A fresh controller, board and battle state.
    void NewController() {
        ResetBattleState();
        auto* root = engine::GameObject::CreateWith<engine::RectTransform>("GameCtrl");
        ctrl = root->AddComponent<GameCtrl>();
        ctrl->chessboard_size = {1080, 1080};
        ctrl->chess_content = static_cast<engine::RectTransform*>(root->transform());
        ctrl->chess_parent =
            engine::GameObject::CreateWith<engine::RectTransform>("chess", root->transform())->transform();
    }
    /// Puts idle pieces of every id the layout names into the controller's pools.
    void Stock(const MyStageInfo& info, int perId = 40) {
        std::set<int> ids;
        for (const RowStageInfo& layer : info.stageInfoList) {
            for (const FixRowMonsterInfo& row : layer.fixMonsterList)
                ids.insert(row.rowList.begin(), row.rowList.end());
            ids.insert(layer.mustMonsterList.begin(), layer.mustMonsterList.end());
            for (const RandomMonsterInfo& entry : layer.randomMonsterList)
                ids.insert(entry.monsterId);
        }
        for (const RandomMonsterInfo& entry : info.m_bossRandomMonsterList)
            ids.insert(entry.monsterId);
        ids.erase(0);
        for (int id : ids) {
            for (int k = 0; k < perId; ++k) {
                auto* go =
                    engine::GameObject::CreateWith<engine::RectTransform>("idle", ctrl->chess_parent.Get());
                go->AddComponent<ChessObj>();
                go->SetActive(false);
                ctrl->allMonsterPools[id].Put(go);
            }
        }
    }
    /// Stocks and starts a layout; the first layer's entry time.
    std::optional<float> Start(std::shared_ptr<MyStageInfo> info, const char* name = "StageInfoTest") {
        Stock(*info);
        return ctrl->StartStage(std::move(info), name);
    }

    /// The anchors on the board, each once.
    static std::vector<BaseMonster*> Anchors() {
        std::vector<BaseMonster*> anchors;
        for (const auto& cell : GameData::monsterArr)
            if (BaseMonster* piece = cell.Get(); piece != nullptr && !piece->isPlaceHolder())
                anchors.push_back(piece);
        return anchors;
    }
    static int CountOf(int monsterId) {
        int count = 0;
        for (BaseMonster* piece : Anchors())
            count += piece->MonsterID() == monsterId;
        return count;
    }

    GameCtrl* ctrl = nullptr;
};

}  // namespace zumzum::test
