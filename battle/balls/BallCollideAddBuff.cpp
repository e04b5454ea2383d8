#include "battle/balls/BallCollideAddBuff.h"

#include "BuffDataInfo.gen.h"
#include "battle/balls/ContactedPiece.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/monsters/BaseMonster.h"
#include "engine/core/Random.h"

namespace zumzum {

void BallCollideAddBuff::OnHit(const engine::Collision2D& collision) {
    BaseMonster* piece = ContactedPiece(collision);
    if (piece != nullptr && !IsSpecialPiece(*piece)) TryAddBuff(*piece);
}

bool BallCollideAddBuff::TryAddBuff(BaseMonster& piece) {
    const BuffDataInfo* buff = BuffDataInfo::GetInfoById(_buffID);
    if (buff == nullptr) return false;
    const float chance = _chance + GetSpecialAddAttribute(static_cast<DamageType>(buff->m_damageType),
                                                          BallSpecialAttribute::Field::BuffChanceIncrease);
    if (engine::Random::value() > chance) return false;
    BuffSystem::Instance()->AddBuff(_buffID, &piece);
    return true;
}

}  // namespace zumzum
