#pragma once
// A turn event that raises the player's attack or health limit by a fraction of its present value.
#include "battle/skills/TurnEventBase.h"

namespace zumzum {

enum class TrunEventAttributeType {
    HPLimit = 1,
    Attack = 2,
};

class TurnEventModifyGlobalAttribute : public TurnEventBase {
  public:
    TurnEventModifyGlobalAttribute(int triggerTrunCount, TrunEventAttributeType attributeType, float addVal)
        : TurnEventBase(triggerTrunCount), _attributeType(attributeType), _addVal(addVal) {}
    /// Attack: A + floor(fraction x A). Health limit: L + floor(fraction x L), and the player healed by the
    /// gain. Nothing while no avatar is alive, or for another attribute type.
    void TriggerTrunEvent() override;

  private:
    TrunEventAttributeType _attributeType;
    float _addVal;
};

}  // namespace zumzum
