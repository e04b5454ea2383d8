#pragma once
// Base of the parts a ball kind is made of (a move or a contact behaviour); the ball owns them. Each reads
// the stage's ball attributes of its own attribute group.
#include "battle/balls/BallSpecialAttribute.h"

namespace zumzum {

class Ball;

class BallComponent {
  public:
    virtual ~BallComponent() = default;

    int AttributeFieldGroup() const { return _attributeFieldGroup; }
    void SetAttributeFieldGroup(int group) { _attributeFieldGroup = group; }
    Ball* GetBall() const { return _ball; }

    /// Stores the owning ball.
    virtual void Init(Ball* ball) { _ball = ball; }

  protected:
    BallComponent() = default;
    /// The component's group's field of the ball system's attributes.
    float GetSpecialAttribute(BallSpecialAttribute::Field field) const;
    /// The damage type's field of the same store.
    float GetSpecialAddAttribute(DamageType damageType, BallSpecialAttribute::Field field) const;

  private:
    int _attributeFieldGroup = 0;
    Ball* _ball = nullptr;
};

}  // namespace zumzum
