/*
 * Checks that a record class's static lookups load one shared table through the provider set in
 * TableSource, and fetch it once for all calls. The table outlives the test, so the first
 * isReslove() check holds only if nothing in the process has used FamilyRecordInfo before.
 */
#include "data/tables/ConfigTable.h"

#include <gtest/gtest.h>

#include "FamilyRecord.h"

namespace zumzum {
namespace {

using test::FamilyRecordInfo;

// The record's static lookups share one table, loaded through the installed source on first use.
TEST(ConfigTable, StaticLookupsLoadThroughTheTableSource) {
    int fetches = 0;
    TableSource::SetProvider([&](std::string_view id) -> std::optional<std::string> {
        ++fetches;
        if (id != "Equip") return std::nullopt;
        return test::FamilyAssetText({{{1, "a"}, {2, "b"}}, {{1, "c"}}});
    });
    EXPECT_FALSE(FamilyRecordInfo::isReslove());
    EXPECT_EQ(FamilyRecordInfo::GetInfoById(2)->m_Name, "b");
    EXPECT_EQ(FamilyRecordInfo::GetInfoBySheetId(2, 1)->m_Name, "c");
    EXPECT_EQ(FamilyRecordInfo::GetAllInfo().size(), 2u);
    EXPECT_EQ(&FamilyRecordInfo::GetDic(), &FamilyRecordInfo::ListDic()[1]);
    EXPECT_TRUE(FamilyRecordInfo::isReslove());
    EXPECT_EQ(fetches, 1);
    // The provider captures a local counter by reference, so it has to be removed before the test
    // returns; Fetch then yields nothing.
    TableSource::SetProvider(nullptr);
    EXPECT_FALSE(TableSource::Fetch("Equip"));
}

}  // namespace
}  // namespace zumzum
