#pragma once
// What the contact components test about a contact: the board piece touched, and whether it is one of the
// pieces that set off no area, growth or buff.
#include "engine/physics/Collision2D.h"

namespace zumzum {

class BaseMonster;

/// The piece of a contact in the pieces' layer ("Chess"); null for any other contact.
BaseMonster* ContactedPiece(const engine::Collision2D& collision);
/// A skill-ball or add-ball piece.
bool IsSpecialPiece(const BaseMonster& piece);

}  // namespace zumzum
