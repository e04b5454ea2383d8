#pragma once
// Registers a turn event built from the row's parameters.
#include <vector>

#include "battle/skills/SkillBase.h"

namespace zumzum {

class SkillAddTurnEvent : public SkillBase {
  public:
    SkillAddTurnEvent(int id, std::vector<float> paramList)
        : SkillBase(id), _paramList(std::move(paramList)) {}
    /// A list that describes no event changes nothing.
    void DoEffect() override;

  private:
    std::vector<float> _paramList;
};

}  // namespace zumzum
