#pragma once
// Value label: The diamond count with "," between groups of three digits, rolling with the diamond count-ups.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "foundation/utils/Commonfun.h"
#include "ui/items/ScrollDiamond.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataDiamond : public TextValueLabel<ItemUpdataDiamond> {
  public:
    static constexpr std::string_view Updata = DataTexts::kDiamondUpdata;
    static std::string Text() { return Commonfun::Num2String(ScrollDiamond::Shown()); }
};
}  // namespace zumzum
