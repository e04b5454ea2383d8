#pragma once
// Scales an object uniformly: local scale (value, value, value).
#include <string_view>

#include "ui/tweens/AniScaleBase.h"

namespace zumzum {

class AniScale : public AniScaleBase<AniScale> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniScale";
    void Apply(engine::Transform& on, float value) { on.SetLocalScale({value, value, value}); }
};

}  // namespace zumzum
