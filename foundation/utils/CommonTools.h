#pragma once
// The plain helper class holding the "#rrggbb" colour reader.
#include <string_view>

#include "engine/core/Math.h"

namespace zumzum {

class CommonTools {
  public:
    /// "#rrggbb", "0xrrggbbaa" and the like: every "0x" and "#" removed, alpha from the last pair when
    /// exactly eight digits remain (opaque otherwise); opaque white for the empty text or unreadable digits.
    static engine::Color HexToColor(std::string_view hex);
};

}  // namespace zumzum
