/*
 * Damages the whole column or row of the touched piece, or both, and requests a matching beam
 * effect at that piece for each line. OnHit picks the lines, and the two helpers walk the board
 * from edge to edge, leaving empty cells and placeholders to DoDamageByIndex.
 */
#include "battle/balls/BallCollideDamageLaser.h"

#include "battle/balls/BallEffects.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

void BallCollideDamageLaser::OnHit(const engine::Collision2D& collision) {
    BaseMonster* piece = ContactedPiece(collision);
    if (piece == nullptr || IsSpecialPiece(*piece)) return;
    const engine::Vector3 world = piece->GetMonsterWorldPos();
    const engine::Vector2 at{world.x, world.y}, scale{1, 1};
    // Cell and world position are saved first, because the beam also hits the touched piece and
    // may remove it.
    const int px = piece->x, py = piece->y;
    // This bonus outranks the configured orientation; a sum of 0.9 still leaves a single beam.
    if (GetSpecialAddAttribute(_damageType, BallSpecialAttribute::Field::LightRangeIncrease) >= 1) {
        DamageColumn(px);
        DamageRow(py);
        ball_effects::ShowLightEffect(eEffectType::LightHorizontal, at, scale);
        ball_effects::ShowLightEffect(eEffectType::LightVertcial, at, scale);
    } else if (_vertical) {
        DamageColumn(px);
        ball_effects::ShowLightEffect(eEffectType::LightVertcial, at, scale);
    } else {
        DamageRow(py);
        ball_effects::ShowLightEffect(eEffectType::LightHorizontal, at, scale);
    }
}

void BallCollideDamageLaser::DamageColumn(int x) {
    for (int y = 0; y < GameData::MonsterYCount; ++y)
        DoDamageByIndex(x, y);
}

void BallCollideDamageLaser::DamageRow(int y) {
    for (int x = 0; x < GameData::MonsterXCount; ++x)
        DoDamageByIndex(x, y);
}

}  // namespace zumzum
