/*
 * Damages the touched piece and the closest ordinary pieces around it, then requests one thunder
 * line through their positions. ChainTargets collects candidates from a square, sorts them by
 * distance and cuts the list to the target count; OnHit walks the result. Two member vectors serve
 * as work buffers and are emptied after use, so nothing carries over from one hit to the next.
 */
#include "battle/balls/BallCollideDamageChain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/balls/BallEffects.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

BallCollideDamageChain::BallCollideDamageChain(int range, int targetCount, float damageRatio,
                                               DamageType damageType)
    : BallCollideDamageBase(damageRatio, damageType), _range(range), _targetCount(targetCount) {
    _monsters.reserve(kWorkCapacity);
    chainList.reserve(kWorkCapacity);
}

std::vector<BaseMonster*> BallCollideDamageChain::ChainTargets(BaseMonster& piece) {
    const int px = piece.x, py = piece.y;
    // A fractional bonus counts only in whole cells: range 2 with a bonus of 1.5 reaches 3.
    const int reach = _range + static_cast<int>(std::floor(GetSpecialAddAttribute(
                                   _damageType, BallSpecialAttribute::Field::ChainRangeIncrease)));
    _monsters.clear();
    // Walked column by column, bottom to top: the stable sort keeps that order among equal distances.
    for (int x = std::max(0, px - reach); x <= std::min(GameData::MonsterXCount - 1, px + reach); ++x)
        for (int y = std::max(0, py - reach); y <= std::min(GameData::MonsterCreateY, py + reach); ++y) {
            BaseMonster* candidate = GameData::GetCell({x, y});
            if (candidate != nullptr && candidate != &piece && !candidate->isPlaceHolder() &&
                !IsSpecialPiece(*candidate))
                _monsters.push_back(candidate);
        }
    // The search area is a square but the order is by steps along the axes: with reach 2, a corner
    // piece is 4 away and comes after a piece 2 cells straight up.
    auto distance = [px, py](const BaseMonster* m) { return std::abs(m->x - px) + std::abs(m->y - py); };
    std::stable_sort(
        _monsters.begin(), _monsters.end(),
        [&distance](const BaseMonster* a, const BaseMonster* b) { return distance(a) < distance(b); });
    // The touched piece takes one of the places, so a target count of 3 leaves room for the two
    // nearest others.
    std::vector<BaseMonster*> targets{&piece};
    for (size_t i = 0; i < _monsters.size() && static_cast<int>(targets.size()) < _targetCount; ++i)
        targets.push_back(_monsters[i]);
    _monsters.clear();
    return targets;
}

void BallCollideDamageChain::OnHit(const engine::Collision2D& collision) {
    BaseMonster* piece = ContactedPiece(collision);
    if (piece == nullptr || IsSpecialPiece(*piece)) return;
    for (BaseMonster* target : ChainTargets(*piece)) {
        const engine::Vector3 at = target->GetMonsterWorldPos();
        // The position is taken before the damage, which may kill the piece; the thunder line
        // needs every point afterwards.
        chainList.push_back({at.x, at.y});
        DoDamage(target);
    }
    ball_effects::ShowThunderEffect(chainList);
    chainList.clear();
}

}  // namespace zumzum
