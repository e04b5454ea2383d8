#pragma once
// The buffs on board pieces. Only the call the balls make exists so far; buff bags, stacking, statuses and
// the turn-start ticks are not built yet.
#include <string_view>

#include "foundation/core/Singleton.h"

namespace zumzum {

class BaseMonster;

class BuffSystem : public Singleton<BuffSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.BuffSystem";

    /// Puts buff row buffID on the piece. Does nothing yet beyond refusing a piece below 1 health: the
    /// piece's buff bag is not built.
    void AddBuff(int buffID, BaseMonster* monster);
};

}  // namespace zumzum
