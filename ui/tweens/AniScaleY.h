#pragma once
// Drives the y of an object's local scale; x and z stay as they were at the start.
#include <string_view>

#include "ui/tweens/AniScaleBase.h"

namespace zumzum {

class AniScaleY : public AniScaleAxis<AniScaleY, 1> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniScaleY";
};

}  // namespace zumzum
