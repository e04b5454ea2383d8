/*
 * Gathers problem lines for stage rows. Problems runs RowProblems over sheet 1, and RowProblems
 * passes the equipment, diamond and scroll checks one shared Report. A failed check does not end
 * the others, so one row can give several lines.
 */
#include "data/tables/StageDropDataCheck.h"

#include <algorithm>
#include <optional>

#include "EquipInfo.gen.h"
#include "LevelConfigInfo.gen.h"
#include "data/tables/WeightListCheck.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {
namespace {

// Writes into the caller's vector through a reference, so that vector must outlive it. The prefix
// with the stage id is built once and put before each line.
class Report {
  public:
    Report(std::vector<std::string>& lines, int id)
        : m_lines(lines), m_prefix("LevelConfig " + NumberText::IntegerText(id) + ": ") {}
    void Expect(bool holds, const std::string& problem) {
        if (!holds) m_lines.push_back(m_prefix + problem);
    }
    void Weights(const char* list, const std::optional<std::string>& problem) {
        if (problem) m_lines.push_back(m_prefix + list + ": " + *problem);
    }

  private:
    std::vector<std::string>& m_lines;
    std::string m_prefix;
};

// An empty list passes here; the callers report emptiness with a separate Expect.
bool NoneNegative(const std::vector<int>& counts) {
    return std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 0; });
}

// A key of 103 gives quality 103 % 100 - 1 = 2, so some row needs m_Quality 2 and m_Lv 1.
bool QualityHasItems(int quality) {
    const auto rows = EquipInfo::GetAllInfo(1);
    return std::any_of(rows.begin(), rows.end(),
                       [&](const EquipInfo* row) { return row->m_Quality == quality && row->m_Lv == 1; });
}

void CheckEquipment(Report& report, const LevelConfigInfo& row) {
    report.Expect(!row.m_AwardNum.empty(), "has no equipment drop counts");
    report.Expect(NoneNegative(row.m_AwardNum), "has a negative equipment drop count");
    report.Weights("equipment drop counts",
                   WeightListCheck::Problem(row.m_AwardNum.size(), row.m_AwardCount));
    // Keys matter only if some count is above zero: {0, 0} ends the check here, while {0, 2} goes
    // on to the keys and their weights.
    const bool drops = std::any_of(row.m_AwardNum.begin(), row.m_AwardNum.end(), [](int n) { return n > 0; });
    if (!drops) return;
    report.Expect(!row.m_AwardKey.empty(), "drops equipment but has no drop keys");
    report.Weights("equipment drop keys", WeightListCheck::Problem(row.m_AwardKey.size(), row.m_AwardWeight));
    for (int key : row.m_AwardKey)
        report.Expect(
            QualityHasItems(StageDropDataCheck::QualityOfKey(key)),
            "the drop key " + NumberText::IntegerText(key) + " names a quality without level-1 items");
}

// A single value is a fixed count and skips the range test. A pair such as {3, 3} is reported,
// because no whole number lies in [3, 3).
void CheckScrolls(Report& report, const std::vector<int>& budget) {
    report.Expect(!budget.empty(), "has no scroll budget");
    report.Expect(NoneNegative(budget), "has a negative scroll budget");
    if (budget.size() >= 2)  // a count drawn from [first, second)
        report.Expect(budget[0] < budget[1], "its scroll range holds no count");
}

}  // namespace

std::vector<std::string> StageDropDataCheck::RowProblems(const LevelConfigInfo& row) {
    std::vector<std::string> lines;
    Report report(lines, row.m_Id);
    CheckEquipment(report, row);
    report.Expect(!row.m_diamondAwardNum.empty(), "has no diamond budgets");
    report.Expect(NoneNegative(row.m_diamondAwardNum), "has a negative diamond budget");
    report.Weights("diamond budgets",
                   WeightListCheck::Problem(row.m_diamondAwardNum.size(), row.m_diamondAwardCount));
    CheckScrolls(report, row.m_MaxScroll);
    return lines;
}

std::vector<std::string> StageDropDataCheck::Problems() {
    std::vector<std::string> lines;
    for (const LevelConfigInfo* row : LevelConfigInfo::GetAllInfo(1)) {
        auto more = RowProblems(*row);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

}  // namespace zumzum
