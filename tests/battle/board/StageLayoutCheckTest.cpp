// The layout check on small bad layouts: one line per fault, and which records it keeps from spawning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/SpawnFixture.h"
#include "battle/board/StageLayoutCheck.h"

namespace zumzum::test {
namespace {

// Breaks a sound layout in one way at a time and compares the whole answer of the check: the exact
// text, and whether the stage, one layer or the boss pool is refused. The table test builds a new
// layout for each case, proves it sound, lets the case spoil it and checks it again, so the
// reported line can only come from the spoiling. The monster ids are looked up in the shipped
// tables, and the last test alters one of those shared rows for a moment and puts it back.
class StageLayoutCheckTest : public ShippedTablesTest {};

// The one part of the result a case expects to be marked; the other two must stay clear.
enum class Refused { Stage, Layer, BossPool };

TEST_F(StageLayoutCheckTest, EachFaultGivesOneLineAndRefusesItsRecord) {
    const struct {
        const char* fault;
        std::function<void(MyStageInfo&)> spoil;
        std::string line;
        Refused refused;
    } cases[] = {
        {"unknown id in a fixed row",
         [](MyStageInfo& s) {
             // The 0 is an empty cell and gives no line; only 777 is looked up and missed.
             s.stageInfoList[0].fixMonsterList = {{{0, 777}}};
         },
         "S: layer 1: unknown monster id 777", Refused::Layer},
        {"unknown required id", [](MyStageInfo& s) { s.stageInfoList[0].mustMonsterList = {778}; },
         "S: layer 1: unknown monster id 778", Refused::Layer},
        {"unknown random id",
         [](MyStageInfo& s) {
             s.stageInfoList[0].randomMonsterList = {{779, 1}};
         },
         "S: layer 1: unknown monster id 779", Refused::Layer},
        {"a tall piece in the spawn row",
         [](MyStageInfo& s) { s.stageInfoList[0].fixMonsterList = {{{1009}}}; },
         "S: layer 1: monster 1009 at (0, 6) reaches past the board", Refused::Layer},
        {"a wide piece at the right edge",
         [](MyStageInfo& s) {
             // The fourth entry stands in column 3, the last of four, so any piece wider than one
             // cell would need column 4. The first fixed row lies at y 6 and later rows lie below
             // it.
             s.stageInfoList[0].fixMonsterList = {{{0, 0, 0, 1010}}};
         },
         "S: layer 1: monster 1010 at (3, 6) reaches past the board", Refused::Layer},
        {"fixed pieces overlapping",
         [](MyStageInfo& s) {
             // Entry 1 of the first row puts 1001 at (1, 6). The second row lies at y 5, so the
             // 2x2 piece 1011 at (0, 5) covers x 0 to 1 and y 5 to 6 and meets it there.
             s.stageInfoList[0].fixMonsterList = {{{0, 1001}}, {{1011}}};
         },
         "S: layer 1: monster 1011 at (0, 5) overlaps another fixed piece", Refused::Layer},
        {"a multi-cell piece drawn onto one spawn cell",
         [](MyStageInfo& s) { s.stageInfoList[0].mustMonsterList = {1011}; },
         "S: layer 1: monster 1011 is 2x2 but a drawn piece takes a single spawn cell; place it in a fixed "
         "row "
         "or make it a boss",
         Refused::Layer},
        {"a boss wider than the board",
         [](MyStageInfo& s) {
             // rowCount gives the number of columns. One column still holds the fixed 1001 in
             // column 0, so the boss is the only fault.
             s.rowCount = 1;
             s.stageInfoList[0].mustMonsterList = {2001};
         },
         "S: layer 1: boss 2001 of 2x2 fits no square of the board", Refused::Layer},
        {"more fixed rows than rows",
         [](MyStageInfo& s) { s.stageInfoList[0].fixMonsterList.assign(8, FixRowMonsterInfo{{}}); },
         "S: layer 1: 8 fixed rows for 7 board rows", Refused::Layer},
        {"a row list longer than the columns",
         [](MyStageInfo& s) {
             // The piece in the fifth entry is also off the board, but the length of the list is
             // the only thing reported.
             s.stageInfoList[0].fixMonsterList = {{{0, 0, 0, 0, 1001}}};
         },
         "S: layer 1: fixed row 0 lists 5 columns of 4", Refused::Layer},
        {"an empty random count range",
         [](MyStageInfo& s) {
             // Both ends are set because the sound layout has the range 1..2.
             s.stageInfoList[0].randomCountMin = 3;
             s.stageInfoList[0].randomCountMax = 2;
         },
         "S: layer 1: random count range 3..2 is empty or negative", Refused::Layer},
        {"no hit points", [](MyStageInfo& s) { s.stageInfoList[0].monsterHP = 0; },
         "S: layer 1: monsterHP 0 is not positive", Refused::Layer},
        {"fewer layer records than layers", [](MyStageInfo& s) { s.totalLayer = 3; },
         "S: 2 layer records for totalLayer 3", Refused::Stage},
        {"a total piece count of 0", [](MyStageInfo& s) { s.totalMonsterCount = 0; },
         "S: the total piece count is 0", Refused::Stage},
        {"no columns", [](MyStageInfo& s) { s.rowCount = 0; }, "S: rowCount 0 gives no column",
         Refused::Stage},
        {"a boss layer past the last", [](MyStageInfo& s) { s.m_bossShowList = {3}; },
         "S: boss layer 3 is not a layer of the stage", Refused::Stage},
        {"a boss-phase row without a size text",
         [](MyStageInfo& s) {
             // The known 1001 adds no line; one bad id is enough to mark the whole pool.
             s.m_bossRandomMonsterList = {{1001, 1}, {4242, 1}};
             s.m_bossRandomMonsterMax = 1;
         },
         "S: boss phase: unknown monster id 4242", Refused::BossPool},
        {"a boss-phase count range that is empty",
         [](MyStageInfo& s) {
             // The pool itself is sound here, so the reversed range 2..1 is the only thing to
             // report.
             s.m_bossRandomMonsterList = {{1001, 1}};
             s.m_bossRandomMonsterMin = 2;
             s.m_bossRandomMonsterMax = 1;
         },
         "S: boss phase: count range 2..1 is empty or negative", Refused::BossPool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Four columns and two layers are what the expected texts count against: a totalLayer of 3
        // finds 2 records, and boss layer 3 is past the last one. A new layout per case keeps one
        // spoiling out of the next.
        auto info = Layout(4, {Layer({{1001}}, {1002}, {{1001, 1}}, 1, 2), Layer()});
        ASSERT_TRUE(StageLayoutCheck::Check(*info, "S").empty()) << "the unspoilt layout is sound";
        c.spoil(*info);
        const StageLayoutFaults faults = StageLayoutCheck::Check(*info, "S");
        // Comparing the full list also fails on a follow-up line. With rowCount 0, for example,
        // the fixed 1001 has no column either, yet only the stage fault may be reported.
        EXPECT_EQ(faults.lines, std::vector<std::string>{c.line});
        EXPECT_EQ(faults.stageFaulty, c.refused == Refused::Stage);
        EXPECT_EQ(faults.bossPoolFaulty, c.refused == Refused::BossPool);
        // Layer indexes start at 0 here while the texts count from 1, so "layer 1" is index 0.
        EXPECT_EQ(faults.faultyLayers, (c.refused == Refused::Layer ? std::set<int>{0} : std::set<int>{}));
        // The second layer is never spoilt, so a fault in the first layer or in the boss pool must
        // leave it spawning. Only a stage fault stops it.
        EXPECT_EQ(faults.LayerSpawns(1), c.refused != Refused::Stage);
    }
}

TEST_F(StageLayoutCheckTest, ABossPhaseRowWithoutASizeTextIsAFault) {
    // This is the table's own row, not a copy, so the change is visible to every reader of monster
    // 1001 until it is undone.
    MonsterConfigInfo* slime = MonsterConfigInfo::GetInfoById(1001);
    const std::string size = slime->m_sizeType;
    slime->m_sizeType = "";
    auto info = Layout(4, {Layer()});
    info->m_bossRandomMonsterList = {{1001, 1}};
    info->m_bossRandomMonsterMax = 1;
    const StageLayoutFaults faults = StageLayoutCheck::Check(*info, "S");
    // Restored straight after the check, before any expectation is evaluated, because other tests
    // read the same row.
    slime->m_sizeType = size;
    EXPECT_EQ(faults.lines, std::vector<std::string>{"S: boss phase: monster 1001 has no size text"});
    EXPECT_TRUE(faults.bossPoolFaulty);
}

}  // namespace
}  // namespace zumzum::test
