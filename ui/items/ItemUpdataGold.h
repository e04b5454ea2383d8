#pragma once
// Value label: The gold count with "," between groups of three digits, rolling with the gold count-ups.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "foundation/utils/Commonfun.h"
#include "ui/items/ScrollGold.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataGold : public TextValueLabel<ItemUpdataGold> {
  public:
    static constexpr std::string_view Updata = DataTexts::kGoldUpdata;
    static std::string Text() { return Commonfun::Num2String(ScrollGold::Shown()); }
};
}  // namespace zumzum
