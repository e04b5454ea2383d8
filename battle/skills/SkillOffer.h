#pragma once
// Which skill rows may be offered at a pick, and the random draw of the offered ones.
#include <vector>

namespace zumzum {

class SkillConfigInfo;

class SkillOffer {
  public:
    /// rows: the skill table's rows in table order; takenIds: the skills taken so far; normalBalls: the held
    /// balls of the normal kind.
    SkillOffer(std::vector<SkillConfigInfo*> rows, const std::vector<int>& takenIds, int normalBalls);

    /// Ids of the offerable rows, in table order.
    std::vector<int> Eligible() const { return _eligible; }
    /// A uniformly drawn offerable row not in showList; null when every offerable row is shown.
    SkillConfigInfo* Draw(const std::vector<SkillConfigInfo*>& showList) const;
    /// Up to count different offerable rows, in draw order; fewer when fewer are offerable.
    std::vector<SkillConfigInfo*> Draw(int count) const;

  private:
    bool IsOfferable(const SkillConfigInfo& row, const std::vector<int>& takenIds, int normalBalls) const;
    SkillConfigInfo* Row(int id) const;

    std::vector<SkillConfigInfo*> _rows;
    std::vector<int> _eligible;
};

}  // namespace zumzum
