/*
 * Turns the JSON of a stage layout into a MyStageInfo object. FromFields reads the top-level
 * fields, and its list fields lead nlohmann::json to the from_json overloads here, which fill the
 * layers and, inside them, the fixed rows and weighted entries. Values are copied as they stand;
 * ranges are not checked at this point.
 */
#include "battle/board/MyStageInfo.h"

namespace zumzum {

void from_json(const nlohmann::json& j, RandomMonsterInfo& out) {
    j.at("monsterId").get_to(out.monsterId);
    j.at("weight").get_to(out.weight);
}

void from_json(const nlohmann::json& j, FixRowMonsterInfo& out) {
    j.at("rowList").get_to(out.rowList);
}

void from_json(const nlohmann::json& j, RowStageInfo& out) {
    j.at("row").get_to(out.row);
    j.at("monsterHP").get_to(out.monsterHP);
    j.at("randomCountMin").get_to(out.randomCountMin);
    j.at("randomCountMax").get_to(out.randomCountMax);
    j.at("fixMonsterList").get_to(out.fixMonsterList);
    j.at("randomMonsterList").get_to(out.randomMonsterList);
    j.at("mustMonsterList").get_to(out.mustMonsterList);
}

// The object is handed out only after the last field is read. An exception from at() or get_to()
// releases it on the way out, so a half-filled layout never reaches the caller.
std::shared_ptr<engine::DataObject> MyStageInfo::FromFields(const nlohmann::json& fields) {
    auto info = std::make_shared<MyStageInfo>();
    fields.at("lv").get_to(info->lv);
    fields.at("rowCount").get_to(info->rowCount);
    fields.at("totalLayer").get_to(info->totalLayer);
    fields.at("totalMonsterCount").get_to(info->totalMonsterCount);
    fields.at("monsterAtk").get_to(info->monsterAtk);
    fields.at("m_bloodBag").get_to(info->m_bloodBag);
    fields.at("m_bossShowList").get_to(info->m_bossShowList);
    fields.at("stageInfoList").get_to(info->stageInfoList);
    fields.at("m_bossRandomMonsterList").get_to(info->m_bossRandomMonsterList);
    fields.at("m_bossRandomMonsterMin").get_to(info->m_bossRandomMonsterMin);
    fields.at("m_bossRandomMonsterMax").get_to(info->m_bossRandomMonsterMax);
    return info;
}

}  // namespace zumzum
