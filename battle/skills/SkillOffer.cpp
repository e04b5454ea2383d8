/*
 * Filters the skill rows once, at construction, against the taken skills and held balls, then
 * draws at random from the ids that passed. Both Draw forms use that stored result, so an offer
 * does not notice skills or balls gained after it was built. The rows are plain pointers that are
 * not freed here, so they must outlive the offer.
 */
#include "battle/skills/SkillOffer.h"

#include <algorithm>

#include "SkillConfigInfo.gen.h"
#include "engine/core/Random.h"

namespace zumzum {

SkillOffer::SkillOffer(std::vector<SkillConfigInfo*> rows, const std::vector<int>& takenIds, int normalBalls)
    : _rows(std::move(rows)) {
    // Loops over the member, since the parameter was moved from and can no longer be relied on.
    for (const SkillConfigInfo* row : _rows)
        if (IsOfferable(*row, takenIds, normalBalls)) _eligible.push_back(row->m_Id);
}

bool SkillOffer::IsOfferable(const SkillConfigInfo& row, const std::vector<int>& takenIds,
                             int normalBalls) const {
    if (normalBalls < row.m_normalBalls) return false;
    for (std::size_t j = 0; j < row.m_showConditionList.size(); ++j) {
        const int condition = row.m_showConditionList[j];
        if (condition == 0) continue;
        // A condition naming a skill without a row can never be met.
        const SkillConfigInfo* conditionRow = Row(condition);
        if (conditionRow == nullptr) return false;
        const auto taken = std::count(takenIds.begin(), takenIds.end(), condition);
        // The two lists pair by index; a condition without a count needs 0.
        const int needed = j < row.m_showConditionCountList.size() ? row.m_showConditionCountList[j] : 0;
        // With 2 needed and a limit of 5, a condition skill taken 2 to 4 times passes; 1 is too
        // few, and 5 has reached the limit.
        if (taken < needed || taken >= conditionRow->m_MaxLimit) return false;
    }
    return true;
}

SkillConfigInfo* SkillOffer::Row(int id) const {
    auto it = std::find_if(_rows.begin(), _rows.end(),
                           [id](const SkillConfigInfo* row) { return row->m_Id == id; });
    return it == _rows.end() ? nullptr : *it;
}

SkillConfigInfo* SkillOffer::Draw(const std::vector<SkillConfigInfo*>& showList) const {
    // Drawing among the unshown rows is the same uniform choice as drawing again until one is unshown, and it
    // ends even when every offerable row is shown.
    std::vector<int> unshown;
    for (int id : _eligible) {
        const bool shown = std::any_of(showList.begin(), showList.end(), [id](const SkillConfigInfo* row) {
            return row != nullptr && row->m_Id == id;
        });
        if (!shown) unshown.push_back(id);
    }
    if (unshown.empty()) return nullptr;
    return Row(unshown[engine::Random::Range(0, static_cast<int>(unshown.size()))]);
}

// Each drawn row joins the list that the next draw excludes, which keeps the rows different. With
// count 3 and two offerable rows, the third draw gives null and two are returned.
std::vector<SkillConfigInfo*> SkillOffer::Draw(int count) const {
    std::vector<SkillConfigInfo*> offered;
    while (static_cast<int>(offered.size()) < count) {
        SkillConfigInfo* next = Draw(offered);
        if (next == nullptr) break;
        offered.push_back(next);
    }
    return offered;
}

}  // namespace zumzum
