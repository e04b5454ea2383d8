/*
 * Hands the stored kind and count to the ball system.
 */
#include "battle/skills/SkillAddBall.h"

#include "battle/balls/BallSystem.h"

namespace zumzum {

void SkillAddBall::DoEffect() {
    BallSystem::Instance()->AddBall(_ballID, _count);
}

}  // namespace zumzum
