// The data lint of the equipment and talent rules: every row they name exists, the level arithmetic of
// break-downs holds, and next and combine rows exist and can be worn in place of the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipInfo.gen.h"
#include "data/player/EquipmentDataCheck.h"
#include "support/GeneratedTables.h"

namespace zumzum::test {
namespace {

// Needs the generated tables in place before a test runs, since both the shipped rows and the rows
// that cases start from are looked up there.
class EquipmentDataLintTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
    // Gives a copy, so a case can break its row without changing the installed table for the tests
    // after it. The lookup result is dereferenced directly, so the id must name an existing row.
    static EquipInfo Row(int id) { return EquipInfo::Clone(*EquipInfo::GetInfoById(id)); }
};

TEST_F(EquipmentDataLintTest, TheShippedTablesHoldEverythingTheRulesRead) {
    const std::vector<std::string> problems = EquipmentDataCheck::Problems();
    // The message is evaluated only when the expectation fails, so front() is reached only with at
    // least one problem in the list.
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

// Each case takes the valid row 101000004, spoils one field and expects the exact problem text.
// Further problems caused by the same change do not fail the case.
TEST_F(EquipmentDataLintTest, EachKindOfBrokenRowIsFound) {
    struct Case {
        const char* problem;
        EquipInfo row;
    };
    std::vector<Case> cases;
    const auto broken = [&](const char* problem, int id, auto change) {
        EquipInfo row = Row(id);
        change(row);
        cases.push_back({problem, std::move(row)});
    };
    broken("Equip 101000004: names the missing base item 999", 101000004,
           [](EquipInfo& r) { r.m_EquipId = 999; });
    broken("Equip 101000004: names the missing quality 99", 101000004,
           [](EquipInfo& r) { r.m_Quality = 99; });
    broken("Equip 101000004: names the missing skill 999", 101000004,
           [](EquipInfo& r) { r.m_QualitySkillNotice.push_back(999); });
    // Only the id changes. The text names 101000101, the id with its last digit 4 turned into
    // level 1, while the row's other fields still belong to 101000004.
    broken("Equip 101000104: its level 1 is not the row 101000101", 101000004,
           [](EquipInfo& r) { r.m_Id = 101000104; });
    broken("Equip 101000004: its next row 101000009 is not its next level", 101000004,
           [](EquipInfo& r) { r.m_NextId = 101000009; });
    broken("Equip 101000004: has no next level below its highest level", 101000004,
           [](EquipInfo& r) { r.m_NextId = 0; });
    broken("Equip 101000004: its combine result 5 is missing", 101000004,
           [](EquipInfo& r) { r.m_CompId = 5; });
    broken("Equip 101000004: its combine result is of another type, so it cannot be worn in its place",
           101000004, [](EquipInfo& r) { r.m_CompId = 201001004; });
    // The keys stay while the values are emptied, so the two lists no longer pair up.
    broken("Equip 101000004: its gain keys and values differ in number", 101000004,
           [](EquipInfo& r) { r.m_GainValue.clear(); });
    broken("Equip 101000004: has an unknown gain key", 101000004, [](EquipInfo& r) { r.m_GainKey = {"MP"}; });
    broken("Equip 101000004: has an unknown cost key", 101000004, [](EquipInfo& r) {
        r.m_ConsumeKey = {"Gold", "Gem"};
    });

    // The unchanged row must report nothing; otherwise a problem found below could come from the
    // row itself and not from the change.
    EXPECT_TRUE(EquipmentDataCheck::RowProblems(Row(101000004)).empty());
    for (const Case& c : cases) {
        const std::vector<std::string> problems = EquipmentDataCheck::RowProblems(c.row);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.problem;
    }
}

}  // namespace
}  // namespace zumzum::test
