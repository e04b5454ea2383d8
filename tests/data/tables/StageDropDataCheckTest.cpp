// The data lint of the stage drop budget: every shipped stage can drop more than one count of equipment and
// diamonds, and each kind of broken stage row is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/ShippedTables.h"
#include "data/tables/StageDropDataCheck.h"

namespace zumzum::test {
namespace {

// Runs StageDropDataCheck over the shipped stages and then over rows broken on purpose. SoundStage
// builds a row with known good lists, each case changes a fresh copy of it, and the exact message
// must appear among those RowProblems returns, so the wording here and in the check has to change
// together. The installed tables are needed even for the built rows, which start from stage 5.
class StageDropDataCheckTest : public ShippedTablesTest {};

TEST_F(StageDropDataCheckTest, TheShippedStagesDrawFromSoundLists) {
    const std::vector<std::string> problems = StageDropDataCheck::Problems();
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

// A stage row that draws from sound lists, whatever the shipped row 5 holds.
LevelConfigInfo SoundStage() {
    // Row 5 has to exist, and its id appears in the expected messages. Working on a clone leaves
    // the shared table row unchanged for other tests.
    LevelConfigInfo row = LevelConfigInfo::Clone(*LevelConfigInfo::GetInfoById(5));
    row.m_AwardNum = {1, 2};
    row.m_AwardCount = {70, 30};
    // By the key rule, 102 and 103 stand for the qualities 1 and 2.
    row.m_AwardKey = {102, 103};
    row.m_AwardWeight = {80, 20};
    row.m_diamondAwardNum = {0, 5, 10};
    row.m_diamondAwardCount = {50, 30, 20};
    row.m_MaxScroll = {2, 4};
    return row;
}

TEST_F(StageDropDataCheckTest, EachKindOfBrokenRowIsFound) {
    const struct {
        const char* problem;
        std::function<void(LevelConfigInfo&)> change;
    } cases[] = {
        {"LevelConfig 5: equipment drop counts: the weight 0.7 is not a whole number (the draw cuts it)",
         [](LevelConfigInfo& r) {
             // Cut to whole numbers, both weights become 0, so this row can earn more than one
             // message.
             r.m_AwardCount = {0.7f, 0.3f};
         }},
        {"LevelConfig 5: diamond budgets: its whole-number weights add up to 0, so it always picks its first "
         "entry",
         [](LevelConfigInfo& r) {
             r.m_diamondAwardCount = {0, 0, 0};
         }},
        {"LevelConfig 5: equipment drop keys: only entry 1 of 2 has a whole-number weight above 0",
         [](LevelConfigInfo& r) {
             r.m_AwardWeight = {100, 0};
         }},
        {"LevelConfig 5: equipment drop keys: 2 entries but 1 weights",
         [](LevelConfigInfo& r) { r.m_AwardWeight = {100}; }},
        {"LevelConfig 5: has no equipment drop counts",
         [](LevelConfigInfo& r) {
             // Both lists are cleared together, so their lengths still match and only the missing
             // counts are wrong.
             r.m_AwardNum.clear();
             r.m_AwardCount.clear();
         }},
        {"LevelConfig 5: has a negative equipment drop count",
         [](LevelConfigInfo& r) {
             r.m_AwardNum = {-1, 2};
         }},
        {"LevelConfig 5: drops equipment but has no drop keys",
         [](LevelConfigInfo& r) {
             // The drop counts stay {1, 2}, which is why the missing keys matter here.
             r.m_AwardKey.clear();
             r.m_AwardWeight.clear();
         }},
        {"LevelConfig 5: the drop key 199 names a quality without level-1 items",
         [](LevelConfigInfo& r) {
             // Key 199 gives the quality 199 % 100 - 1 = 98, while key 102 stays valid.
             r.m_AwardKey = {102, 199};
         }},
        {"LevelConfig 5: has no diamond budgets",
         [](LevelConfigInfo& r) {
             r.m_diamondAwardNum.clear();
             r.m_diamondAwardCount.clear();
         }},
        {"LevelConfig 5: has no scroll budget", [](LevelConfigInfo& r) { r.m_MaxScroll.clear(); }},
        {"LevelConfig 5: its scroll range holds no count",
         [](LevelConfigInfo& r) {
             // Equal ends make an empty range, so the upper end is not part of it: {2, 4} holds 2
             // and 3.
             r.m_MaxScroll = {4, 4};
         }},
        {"LevelConfig 5: has a negative scroll budget", [](LevelConfigInfo& r) { r.m_MaxScroll = {-2}; }},
    };
    const LevelConfigInfo sound = SoundStage();
    // The starting row must be free of problems, or a case could find a message its change did not
    // cause.
    EXPECT_TRUE(StageDropDataCheck::RowProblems(sound).empty());
    for (const auto& c : cases) {
        LevelConfigInfo row = LevelConfigInfo::Clone(sound);
        c.change(row);
        const std::vector<std::string> problems = StageDropDataCheck::RowProblems(row);
        // The whole list is searched, because one change may bring several problems and their
        // order is not the point.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.problem << "\nfound: " << (problems.empty() ? "nothing" : problems.front());
    }
}

TEST_F(StageDropDataCheckTest, AStageWithoutEquipmentNeedsNoDropKeys) {
    LevelConfigInfo row = SoundStage();
    // The only possible count is 0, so no key is ever needed; the same empty key lists with the
    // counts {1, 2} are a problem in the cases above.
    row.m_AwardNum = {0};
    row.m_AwardCount = {1};
    row.m_AwardKey.clear();
    row.m_AwardWeight.clear();
    EXPECT_TRUE(StageDropDataCheck::RowProblems(row).empty());
}

}  // namespace
}  // namespace zumzum::test
