#pragma once
// Drives the x of an object's local scale; y and z stay as they were at the start.
#include <string_view>

#include "ui/tweens/AniScaleBase.h"

namespace zumzum {

class AniScaleX : public AniScaleAxis<AniScaleX, 0> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniScaleX";
};

}  // namespace zumzum
