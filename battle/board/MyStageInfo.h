#pragma once
// A stage layout: the board's width in cells, the stage's attack, and one record per layer saying which
// pieces come in when it spawns. Loaded as the data object "StageInfo" + stage number.
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"

namespace zumzum {

/// One weighted entry of a random pool.
struct RandomMonsterInfo {
    int monsterId = 0;
    /// 0 or more.
    int weight = 0;
};

/// One fixed row: a monster id per column from the left, 0 for none.
struct FixRowMonsterInfo {
    std::vector<int> rowList;
};

/// One layer.
struct RowStageInfo {
    /// Not read by the battle.
    int row = 0;
    /// Hit points of every piece of the layer.
    int monsterHP = 0;
    int randomCountMin = 0;
    int randomCountMax = 0;
    /// Entry 0 is the spawn row (6), entry 1 the row below, and so on.
    std::vector<FixRowMonsterInfo> fixMonsterList;
    std::vector<RandomMonsterInfo> randomMonsterList;
    /// Spawned in list order as far as spawn cells remain.
    std::vector<int> mustMonsterList;
};

class MyStageInfo : public engine::DataObject {
  public:
    static constexpr std::string_view kTypeName = "MyStageInfo";

    /// Not read by the battle.
    int lv = 0;
    /// Columns of the board.
    int rowCount = 0;
    int totalLayer = 0;
    /// The drop budget's piece count.
    int totalMonsterCount = 0;
    int monsterAtk = 0;
    /// Factor of the health drop's base heal.
    float m_bloodBag = 0;
    /// Boss layers, counted from 1.
    std::vector<int> m_bossShowList;
    std::vector<RowStageInfo> stageInfoList;
    std::vector<RandomMonsterInfo> m_bossRandomMonsterList;
    int m_bossRandomMonsterMin = 0;
    int m_bossRandomMonsterMax = 0;

    /// Reads a layout from its fields; every field is required. Throws nlohmann::json errors on a missing
    /// field or a value of the wrong kind (the registry logs the document and keeps nothing).
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields);
};

void from_json(const nlohmann::json& j, RandomMonsterInfo& out);
void from_json(const nlohmann::json& j, FixRowMonsterInfo& out);
void from_json(const nlohmann::json& j, RowStageInfo& out);

}  // namespace zumzum
