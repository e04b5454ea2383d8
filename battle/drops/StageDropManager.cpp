#include "battle/drops/StageDropManager.h"

namespace zumzum {

void StageDropManager::ResolveStageDrop(int) {}

void StageDropManager::DropHpHealth(BaseMonster*) {}

void StageDropManager::DropSkillBall(BaseMonster*) {}

}  // namespace zumzum
