#pragma once
// Base of the damage components: the hit's ratio and element, the damage of one hit and the damage of one
// piece or one cell.
#include "battle/balls/BallComponent.h"
#include "battle/balls/ContactedPiece.h"
#include "battle/balls/IBallCollide.h"
#include "battle/skills/DamageType.h"

namespace zumzum {

class BaseMonster;

class BallCollideDamageBase : public BallComponent, public IBallCollide {
  public:
    BallCollideDamageBase(float damageRatio, DamageType damageType)
        : _damageRatio(damageRatio), _damageType(damageType) {}

    DamageType damageType() const { return _damageType; }
    float damageRatio() const { return _damageRatio; }
    /// floor((1 + the group's damage multiplier) x the basic damage).
    virtual int GetDamage();
    /// floor(ratio x GetDamage()) to the piece, then the combo grows by 1 + the group's combo attribute.
    void DoDamage(BaseMonster* monster);
    /// DoDamage on the piece anchored in the cell; nothing outside the board, on an empty cell or on a
    /// placeholder.
    void DoDamageByIndex(int x, int y);

  protected:
    float _damageRatio;
    DamageType _damageType;
};

}  // namespace zumzum
