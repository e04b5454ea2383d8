#pragma once
// A record class shaped like a generated one, for the table family's tests, and the text of its data object.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "data/tables/format/TableAssetFormat.h"

namespace zumzum::test {

class ListFamilyRecordInfo;
class FamilyRecordInfo;

class FamilyRecord {
  public:
    std::vector<ListFamilyRecordInfo> table;
};

class ListFamilyRecordInfo {
  public:
    std::vector<FamilyRecordInfo> list;
};

class FamilyRecordInfo : public ConfigTable<FamilyRecordInfo, FamilyRecord> {
  public:
    static constexpr std::string_view kTableName = "Equip";

    int m_Id{};
    std::string m_Name{};
    std::vector<int> m_Values{};
    int m_seen = 0;  // run-time field

    static const TableFields<FamilyRecordInfo>& Fields() {
        static const TableFields<FamilyRecordInfo> fields = {
            {"m_Id", &FamilyRecordInfo::m_Id, "编号"},
            {"m_Name", &FamilyRecordInfo::m_Name, "名字"},
            {"m_Values", &FamilyRecordInfo::m_Values, "数值"},
        };
        return fields;
    }
    static FamilyRecordInfo Clone(const FamilyRecordInfo& info) {
        FamilyRecordInfo clone;
        clone.m_Id = info.m_Id;
        clone.m_Name = info.m_Name;
        clone.m_Values = info.m_Values;
        return clone;
    }
};

/// One row: id and name (m_Values is left empty).
using FamilyRow = std::pair<int, std::string>;

/// The data-object text of the sheets as the generator writes it.
inline std::string FamilyAssetText(const std::vector<std::vector<FamilyRow>>& sheets) {
    std::string text;
    for (const auto& line : TableAssetFormat::Header(FamilyRecordInfo::kTableName))
        text += line + "\n";
    for (const auto& sheet : sheets) {
        text += "  - list:\n";
        for (const auto& [id, name] : sheet)
            text += "   - m_Id: " + std::to_string(id) + "\n     m_Name: " + name + "\n     m_Values: \n";
    }
    return text;
}

}  // namespace zumzum::test
