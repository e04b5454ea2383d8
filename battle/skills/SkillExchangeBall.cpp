/*
 * Adds the number RemoveBall reports, not _count: asking for 5 with 3 held exchanges 3.
 */
#include "battle/skills/SkillExchangeBall.h"

#include "battle/balls/BallSystem.h"

namespace zumzum {

void SkillExchangeBall::DoEffect() {
    BallSystem* balls = BallSystem::Instance();
    const int removed = balls->RemoveBall(_originBallID, _count);
    if (removed > 0) balls->AddBall(_exchangeBallID, removed);
}

}  // namespace zumzum
