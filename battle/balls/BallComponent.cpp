/*
 * Looks up ability values through the owning ball's system at each call, so a change counts from
 * the next read. Init must have set the ball first.
 */
#include "battle/balls/BallComponent.h"

#include "battle/balls/Ball.h"
#include "battle/balls/BallSystem.h"

namespace zumzum {

float BallComponent::GetSpecialAttribute(BallSpecialAttribute::Field field) const {
    return _ball->GetBallSystem()->SpecialAttribute().GetAttribute(_attributeFieldGroup, field);
}

float BallComponent::GetSpecialAddAttribute(DamageType damageType, BallSpecialAttribute::Field field) const {
    return _ball->GetBallSystem()->SpecialAttribute().GetAddAttribute(damageType, field);
}

}  // namespace zumzum
