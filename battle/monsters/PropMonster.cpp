/*
 * Turns a ball's entry into a single collection: the trigger calls the death method, which grants
 * a reward by character type and then announces the removal.
 */
#include "battle/monsters/PropMonster.h"

#include "battle/drops/StageDropManager.h"
#include "engine/core/GameObject.h"
#include "foundation/events/GEM.h"

namespace zumzum {

void PropMonster::MonsterDeath() {
    // Two balls entering in one physics step collect the prop once.
    if (hasLeftBoard) return;
    // Set before the events go out, so a handler that leads back here returns early.
    hasLeftBoard = true;
    const eMonsterCharacterType type = GetCharacterType();
    if (type == eMonsterCharacterType::eAddBall)
        GEM::instance()->OnEvent(GameEventEnum::AddBallsWipeOut, static_cast<BaseMonster*>(this));
    else if (type == eMonsterCharacterType::eSkillBall)
        StageDropManager::instance()->DropSkillBall(this);
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, gameObject());
}

void PropMonster::OnTriggerEnter2D(engine::GameObject& other) {
    if (IsBall(other)) MonsterDeath();
}

}  // namespace zumzum
