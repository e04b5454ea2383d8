/*
 * Hands the piece found in the contact to the shared damage step, or does nothing without one.
 */
#include "battle/balls/BallCollideDamage.h"

namespace zumzum {

void BallCollideDamage::OnHit(const engine::Collision2D& collision) {
    if (BaseMonster* piece = ContactedPiece(collision)) DoDamage(piece);
}

}  // namespace zumzum
