#include "battle/monsters/MonsterCtrl.h"

namespace zumzum {

// Not built yet: the bodies below do nothing and report an empty board.
void MonsterCtrl::ClearOnExitScene() {
    monsterInPool = ObjPool{};
    monsterDiePool = ObjPool{};
}
void MonsterCtrl::ShowMonsterInEffect(BaseMonster*, engine::Transform*) {}
void MonsterCtrl::ShowMonsterDieEffect(BaseMonster*, engine::Transform*) {}
void MonsterCtrl::CheckMonsterReadyAtkAnim() {}
bool MonsterCtrl::MonsterNormalAtkRound() {
    return false;
}
bool MonsterCtrl::MonsterBossAtkRound() {
    return false;
}
BaseMonster* MonsterCtrl::FindHpLowerMonster() {
    return nullptr;
}
std::vector<BaseMonster*> MonsterCtrl::FindHpLowerMonsterNineList(int) {
    return {};
}
void MonsterCtrl::ResurgenceElimMonster() {}
void MonsterCtrl::AllMonsterDeath() {}
bool MonsterCtrl::IsHasMonster(bool) {
    return false;
}
void MonsterCtrl::UpdateMonsterSibiling() {}
int MonsterCtrl::GetResidualMonsterCount() {
    return 0;
}

}  // namespace zumzum
