#include "battle/monsters/MonsterCtrl.h"

namespace zumzum {

void MonsterCtrl::ShowMonsterInEffect(BaseMonster*, engine::Transform*) {}

}  // namespace zumzum
