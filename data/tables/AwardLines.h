#pragma once
// Reward lists of stages and boxes: award lines built from a list of award ids and a parallel list of counts.
#include <string_view>
#include <vector>

#include "AwardInfo.gen.h"

namespace zumzum {

class AwardLines {
  public:
    /// A copy of the award row of each key with its count, in key order. A key without a row is left out
    /// (the award table writes its miss line); a key without a count is left out with an error line naming
    /// `owner` (for example "Box 3").
    static std::vector<AwardInfo> Build(const std::vector<int>& keys, const std::vector<int>& counts,
                                        std::string_view owner);
};

}  // namespace zumzum
