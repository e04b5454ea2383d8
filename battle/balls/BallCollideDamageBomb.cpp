/*
 * Damages a square of cells centred on the touched piece's anchor cell. OnHit widens the
 * configured range by the damage type's bonus, requests the blast effect, then sends each cell
 * inside the board through the base class.
 */
#include "battle/balls/BallCollideDamageBomb.h"

#include <algorithm>
#include <cmath>

#include "battle/balls/BallEffects.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

float BallCollideDamageBomb::EffectScale(int extra) const {
    // Range 1 with 2 extra cells gives 1 + 2 / 3, about 1.67; no extra gives 1.
    return 1.0f + static_cast<float>(extra) / static_cast<float>(2 * _range + 1);
}

void BallCollideDamageBomb::OnHit(const engine::Collision2D& collision) {
    BaseMonster* piece = ContactedPiece(collision);
    if (piece == nullptr || piece->isPlaceHolder() || IsSpecialPiece(*piece)) return;
    const int extra = static_cast<int>(
        std::floor(GetSpecialAddAttribute(_damageType, BallSpecialAttribute::Field::BombRangeIncrease)));
    const float scale = EffectScale(extra);
    const engine::Vector3 at = piece->GetMonsterWorldPos();
    ball_effects::ShowLightEffect(eEffectType::Shock, {at.x, at.y}, {scale, scale});
    // Copied before the loop, because the centre cell is hit too and its piece may die while cells
    // remain.
    const int px = piece->x, py = piece->y, reach = _range + extra;
    // Cells are read one by one, so a piece that dies and leaves the board is never reached again.
    for (int x = std::max(0, px - reach); x <= std::min(GameData::MonsterXCount - 1, px + reach); ++x)
        for (int y = std::max(0, py - reach); y <= std::min(GameData::MonsterYCount - 1, py + reach); ++y)
            DoDamageByIndex(x, y);
}

}  // namespace zumzum
