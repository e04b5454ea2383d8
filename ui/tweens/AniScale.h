#pragma once
// Scales an object uniformly: local scale (value, value, value).
#include "ui/tweens/AniScaleBase.h"

namespace zumzum {

class AniScale : public AniScaleBase<AniScale> {
  public:
    void Apply(engine::Transform& on, float value) { on.SetLocalScale({value, value, value}); }
};

}  // namespace zumzum
