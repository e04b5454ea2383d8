#pragma once
// A buff that only marks its piece with its special status (frozen, for one).
#include "battle/buffs/BuffBase.h"

namespace zumzum {

class BuffStatus : public BuffBase {
  public:
    using BuffBase::BuffBase;
};

}  // namespace zumzum
