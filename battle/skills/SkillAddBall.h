#pragma once
// Adds held balls of one kind.
#include "battle/skills/SkillBase.h"

namespace zumzum {

class SkillAddBall : public SkillBase {
  public:
    SkillAddBall(int id, int ballID, int count) : SkillBase(id), _ballID(ballID), _count(count) {}
    void DoEffect() override;

  private:
    int _ballID;
    int _count;
};

}  // namespace zumzum
