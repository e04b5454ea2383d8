/*
 * Classifies ball contacts: ContactedPiece filters by layer before looking up the piece, and
 * IsSpecialPiece then tests its character type.
 */
#include "battle/balls/ContactedPiece.h"

#include "battle/balls/BattleLayers.h"
#include "battle/monsters/BaseMonster.h"
#include "engine/core/GameObject.h"

namespace zumzum {

BaseMonster* ContactedPiece(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    // The layer test comes first, so a BaseMonster on another layer is not reported.
    if (other == nullptr || other->layer() != BattleLayers::MonsterLayer()) return nullptr;
    return other->GetComponent<BaseMonster>();
}

bool IsSpecialPiece(const BaseMonster& piece) {
    const eMonsterCharacterType character = piece.GetCharacterType();
    return character == eMonsterCharacterType::eSkillBall || character == eMonsterCharacterType::eAddBall;
}

}  // namespace zumzum
