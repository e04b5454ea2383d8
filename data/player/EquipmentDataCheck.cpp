/*
 * Checks the equipment, scroll and talent tables against each other and returns the problems as
 * lines of text. Problems runs RowProblems over the equipment rows, then tests the scroll rows, a
 * fresh player's items and the talents; an empty list means that no check failed. The helpers
 * write through a Report, which puts the table name and row id before each line. Checking goes on
 * after a problem, so one run lists them together. LogProblemsOnce sends the result to the error
 * log.
 */
#include "data/player/EquipmentDataCheck.h"

#include <algorithm>

#include "EquipBaseInfo.gen.h"
#include "EquipInfo.gen.h"
#include "EquipQualityInfo.gen.h"
#include "EquipSkillInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "Talent2Info.gen.h"
#include "Talent3Info.gen.h"
#include "TalentInfo.gen.h"
#include "data/player/LocalKeyTable.h"
#include "data/tables/EquipTexts.h"
#include "engine/core/Log.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {
namespace {

// Lookups that write no miss line: the check reports in its own words.
const EquipInfo* Item(int id) {
    return EquipInfo::GetInfoBySheetId(1, id);
}

// Collects the failed expectations of one row. It keeps a reference to the caller's list, which
// must outlive it.
class Report {
  public:
    Report(std::vector<std::string>& lines, std::string_view table, int id)
        : m_lines(lines), m_prefix(std::string(table) + " " + NumberText::IntegerText(id) + ": ") {}
    // Adds a line only when the condition is false. The problem text is built by the caller either
    // way, so it must not read through a pointer that may be null.
    void Expect(bool holds, std::string_view problem) {
        if (!holds) m_lines.push_back(m_prefix + std::string(problem));
    }

  private:
    std::vector<std::string>& m_lines;
    std::string m_prefix;
};

std::string Id(int id) {
    return NumberText::IntegerText(id);
}

bool IsType(int type) {
    return type >= 1 && type <= 6;
}

bool KnownGainKey(const std::string& key) {
    return key == EquipTexts::kHP || key == EquipTexts::kHPP || key == EquipTexts::kATK ||
           key == EquipTexts::kATKP;
}

bool KnownCostKey(const std::string& key) {
    return key == EquipTexts::kGold || key == EquipTexts::kScroll;
}

// Another row of the same base item and quality, as the level arithmetic assumes.
bool SameItem(const EquipInfo& a, const EquipInfo& b) {
    return a.m_EquipId == b.m_EquipId && a.m_Quality == b.m_Quality && a.m_MaxLv == b.m_MaxLv;
}

void CheckSkills(Report& report, const std::vector<int>& ids) {
    for (int id : ids) {
        const EquipSkillInfo* skill = EquipSkillInfo::GetInfoBySheetId(1, id);
        report.Expect(skill != nullptr, "names the missing skill " + Id(id));
        // Without the row there is no type or value list to test, so the check moves on to the
        // next id.
        if (skill == nullptr) continue;
        // A count of 0 marks an unknown type. The size test below then holds for any list, so such
        // a skill gives one line and not two.
        const std::size_t needs = EquipInfo::SkillValueCount(skill->m_type);
        report.Expect(needs > 0, "skill " + Id(id) + " has the unknown type " + Id(skill->m_type));
        report.Expect(skill->m_Values.size() >= needs,
                      "skill " + Id(id) + " has too few values for its type");
    }
}

// Checks the levels below through id arithmetic and the level above through m_NextId. The
// arithmetic is the one that EquipInfo::SpentOnUpgrades relies on for refunds.
void CheckLevelChain(Report& report, const EquipInfo& row) {
    report.Expect(row.m_Lv >= 1 && row.m_Lv <= row.m_MaxLv, "its level is outside 1..its highest level");
    // Break-downs find the lower levels by arithmetic: m_Id - m_Lv + 1 up to m_Id - 1.
    for (int level = 1; level < row.m_Lv; ++level) {
        // For id 105 at level 5, level 2 must be row 102. That row must share the base item,
        // quality and highest level, and carry level 2 itself.
        const EquipInfo* lower = Item(row.m_Id - row.m_Lv + level);
        report.Expect(lower != nullptr && SameItem(*lower, row) && lower->m_Lv == level,
                      "its level " + Id(level) + " is not the row " + Id(row.m_Id - row.m_Lv + level));
    }
    // An id of 0 or less means there is no next level, which is allowed only at the highest level.
    if (row.m_NextId <= 0) {
        report.Expect(row.m_Lv == row.m_MaxLv, "has no next level below its highest level");
        return;
    }
    const EquipInfo* next = Item(row.m_NextId);
    report.Expect(next != nullptr && SameItem(*next, row) && next->m_Lv == row.m_Lv + 1,
                  "its next row " + Id(row.m_NextId) + " is not its next level");
}

void CheckCombine(Report& report, const EquipInfo& row, const EquipQualityInfo& quality) {
    // Only a rule of exactly two entries is checked: the first is the combine type, the second the
    // quality it combines with.
    if (quality.m_Combine.size() != 2) return;
    report.Expect(quality.m_Combine[0] == static_cast<int>(EquipCombineType::SameType) ||
                      quality.m_Combine[0] == static_cast<int>(EquipCombineType::SameEquip),
                  "its quality has an unknown combine rule");
    report.Expect(EquipQualityInfo::GetInfoBySheetId(1, quality.m_Combine[1]) != nullptr,
                  "its quality combines with the missing quality " + Id(quality.m_Combine[1]));
    report.Expect(quality.m_CombineCount == 2 || quality.m_CombineCount == 3,
                  "its quality fills neither 2 nor 3 combine slots");
    const EquipInfo* result = Item(row.m_CompId);
    report.Expect(result != nullptr, "its combine result " + Id(row.m_CompId) + " is missing");
    // The type comparison needs the result row, so a missing one ends the check after its own
    // line.
    if (result == nullptr) return;
    const EquipBaseInfo* base = EquipBaseInfo::GetInfoBySheetId(1, row.m_EquipId);
    const EquipBaseInfo* resultBase = EquipBaseInfo::GetInfoBySheetId(1, result->m_EquipId);
    // A missing base item on either side also fails this test, so the line can appear beside the
    // one about the missing base.
    report.Expect(base && resultBase && base->m_Type == resultBase->m_Type,
                  "its combine result is of another type, so it cannot be worn in its place");
}

// Each talent needs a Talent2 row for its first-track kind. A second-track kind of 0 or less means
// there is none; a positive one needs a Talent3 row.
void CheckTalents(std::vector<std::string>& lines) {
    for (const TalentInfo* talent : TalentInfo::GetAllInfo(1)) {
        Report report(lines, TalentInfo::kTableName, talent->m_Id);
        report.Expect(Talent2Info::GetInfoBySheetId(1, talent->m_Type) != nullptr,
                      "its first-track kind " + Id(talent->m_Type) + " has no Talent2 row");
        report.Expect(talent->m_Type2 <= 0 || Talent3Info::GetInfoBySheetId(1, talent->m_Type2) != nullptr,
                      "its second-track kind " + Id(talent->m_Type2) + " has no Talent3 row");
    }
}

}  // namespace

// Returns the problems of a single row, in the order of the checks below. A missing reference is
// reported and the remaining checks still run.
std::vector<std::string> EquipmentDataCheck::RowProblems(const EquipInfo& row) {
    std::vector<std::string> lines;
    Report report(lines, EquipInfo::kTableName, row.m_Id);
    const EquipBaseInfo* base = EquipBaseInfo::GetInfoBySheetId(1, row.m_EquipId);
    report.Expect(base != nullptr, "names the missing base item " + Id(row.m_EquipId));
    // A missing base passes here, because the line before has already reported it.
    report.Expect(base == nullptr || IsType(base->m_Type), "its base item's type is outside 1..6");
    const EquipQualityInfo* quality = EquipQualityInfo::GetInfoBySheetId(1, row.m_Quality);
    report.Expect(quality != nullptr, "names the missing quality " + Id(row.m_Quality));
    CheckSkills(report, row.m_QualitySkill);
    CheckSkills(report, row.m_QualitySkillNotice);
    CheckLevelChain(report, row);
    // The combine rule is read from the quality row, so it can be checked only when that row
    // exists.
    if (quality != nullptr) CheckCombine(report, row, *quality);
    report.Expect(row.m_GainKey.size() == row.m_GainValue.size(),
                  "its gain keys and values differ in number");
    // An empty key list passes, as all_of holds for an empty range.
    report.Expect(std::all_of(row.m_GainKey.begin(), row.m_GainKey.end(), KnownGainKey),
                  "has an unknown gain key");
    report.Expect(row.m_ConsumeKey.size() == row.m_ConsumeValue.size(),
                  "its cost keys and values differ in number");
    report.Expect(std::all_of(row.m_ConsumeKey.begin(), row.m_ConsumeKey.end(), KnownCostKey),
                  "has an unknown cost key");
    return lines;
}

std::vector<std::string> EquipmentDataCheck::Problems() {
    std::vector<std::string> lines;
    for (const EquipInfo* row : EquipInfo::GetAllInfo(1)) {
        std::vector<std::string> rowLines = RowProblems(*row);
        lines.insert(lines.end(), rowLines.begin(), rowLines.end());
    }
    // A scroll row is expected for each of the six types that IsType accepts.
    for (int type = 1; type <= 6; ++type)
        if (ScrollInfo::GetInfoBySheetId(1, type) == nullptr)
            lines.push_back("Scroll: no row for the equipment type " + Id(type));
    // Parses the default text of the stored equipment list, which pairs item ids with counts. Only
    // the ids are checked; the counts are not looked at.
    for (const auto& [id, count] : Commonfun::StringToDictionary(LocalKeyTable::EquipList.def))
        if (Item(Commonfun::ConvertInt(id)) == nullptr)
            lines.push_back("Equip: a fresh player's item " + id + " has no row");
    CheckTalents(lines);
    return lines;
}

// The flag is static and is raised before the check starts, so a later call, or one made during
// the check, returns at once.
void EquipmentDataCheck::LogProblemsOnce() {
    static bool logged = false;
    if (logged) return;
    logged = true;
    for (const std::string& line : Problems())
        engine::Log::Error(line);
}

}  // namespace zumzum
