#pragma once
// The single facade over the player's state and its rules. Every change stores the value through LocalData,
// posts its "ItemUpdata" + name + "Updata" broadcast and reports an analytics record with the caller's reason.
// The rules are split by area over several sources (Data*.cpp); this header lists them all.
#include <string_view>

#include "data/player/AdReason.h"
#include "data/player/AdType.h"
#include "data/player/ChangeType.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TimeState.h"

namespace zumzum {

class Data : public Singleton<Data> {
  public:
    static constexpr std::string_view kFullTypeName = "Data";

    AdType m_adType = AdType::Banner;
    AdReason m_reason = AdReason::BuyPower;
    ChangeType ChangeTypeItem = ChangeType::UnKnown;
    int HomeLevelIndex = 0;
    TimeState HomeMoveState;
    ChangeType ChangeTypePower = ChangeType::UnKnown;
    ChangeType ChangeTypelv = ChangeType::UnKnown;
    ChangeType ChangeTypeTalent = ChangeType::UnKnown;
    ChangeType ChangeTypeTalentR = ChangeType::UnKnown;
    ChangeType ChangeTypeGold = ChangeType::UnKnown;
    ChangeType ChangeTypeStone = ChangeType::UnKnown;
    ChangeType ChangeTypeDiamond = ChangeType::UnKnown;

    // ---- Wallet, energy, level, scrolls, awards, level progress, boxes, unlocks, guides ----

    // ---- Talents, derived stats, equipment items, bag, worn slots, combine bar and their rules ----
};

}  // namespace zumzum
