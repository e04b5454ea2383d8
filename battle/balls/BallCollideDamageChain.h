#pragma once
// Lightning from the piece touched to the nearest pieces around it.
#include <vector>

#include "battle/balls/BallCollideDamageBase.h"
#include "engine/core/Math.h"

namespace zumzum {

class BallCollideDamageChain : public BallCollideDamageBase {
  public:
    static constexpr size_t kWorkCapacity = 8;

    BallCollideDamageChain(int range, int targetCount, float damageRatio, DamageType damageType);

    int range() const { return _range; }
    int targetCount() const { return _targetCount; }
    /// The pieces the chain reaches from `piece`, nearest first (Manhattan distance; ties by column, then
    /// row), the piece itself first, at most the target count.
    std::vector<BaseMonster*> ChainTargets(BaseMonster& piece);
    void OnHit(const engine::Collision2D& collision) override;

  private:
    int _range;
    int _targetCount;
    std::vector<BaseMonster*> _monsters;
    std::vector<engine::Vector2> chainList;
};

}  // namespace zumzum
