#pragma once
// What a finished stage hands to the player data: whether it was won, the layers reached, the experience
// and the drops.
#include <memory>
#include <vector>

#include "AwardInfo.gen.h"
#include "EquipInfo.gen.h"
#include "ScrollInfo.gen.h"

namespace zumzum {

struct StageOutcome {
    bool isPass = false;
    /// Layers reached in the stage (the stage's current layer − 1).
    int layer = 0;
    int addExp = 0;
    /// Award lines with their counts; experience lines grant nothing (addExp does).
    std::vector<AwardInfo> awardList;
    /// One item per entry.
    std::vector<std::shared_ptr<EquipInfo>> equipList;
    /// One scroll per entry.
    std::vector<ScrollInfo> scrollList;
};

}  // namespace zumzum
