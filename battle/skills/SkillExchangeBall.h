#pragma once
// Turns up to a count of held balls of one kind into balls of another kind.
#include "battle/skills/SkillBase.h"

namespace zumzum {

class SkillExchangeBall : public SkillBase {
  public:
    SkillExchangeBall(int id, int originBallID, int exchangeBallID, int count)
        : SkillBase(id), _originBallID(originBallID), _exchangeBallID(exchangeBallID), _count(count) {}
    /// As many balls are added as were removed; none when none of the origin kind is held.
    void DoEffect() override;

  private:
    int _originBallID;
    int _exchangeBallID;
    int _count;
};

}  // namespace zumzum
