#pragma once
// Checks a stage layout against the monster table and the board before anything spawns from it, so a bad
// record is refused with a line instead of spawning broken pieces. Run at load and by the data lint.
#include <string_view>

#include "battle/board/MyStageInfo.h"
#include "battle/board/StageLayoutFaults.h"

namespace zumzum {

class StageLayoutCheck {
  public:
    StageLayoutCheck() = delete;
    /// The faults of `info`, each line starting with `name`. Reads the monster rows without miss lines.
    static StageLayoutFaults Check(const MyStageInfo& info, std::string_view name);
};

}  // namespace zumzum
