#include "battle/drops/StageDropManager.h"

namespace zumzum {

// Bodies being filled in: for now every operation does nothing and the result is empty.
void StageDropManager::InitDropPool() {}
void StageDropManager::RegisterEvent() {}
void StageDropManager::RemoveEvent() {}
void StageDropManager::Clear() {}
void StageDropManager::ResolveStageDrop(int) {}
void StageDropManager::OnMonsterDeath(BaseMonster*) {}
void StageDropManager::DropSkillBall(BaseMonster*) {}
void StageDropManager::DropHpHealth(BaseMonster*) {}
void StageDropManager::DropAddBall(BaseMonster*, engine::Vector2) {}
void StageDropManager::PickupDrop(std::function<void()> callBack) {
    if (callBack) callBack();
}
void StageDropManager::CreateEquipDrop() {}
void StageDropManager::CreateScrollDrop() {}
void StageDropManager::CreateDiamondDrop() {}
void StageDropManager::MoveToFristBallPos(engine::Vector3) {}
void StageDropManager::OnStagePass(BaseMonster*) {}
StageResultArgs StageDropManager::GetStageTotalDropInfo() const {
    return {};
}

}  // namespace zumzum
