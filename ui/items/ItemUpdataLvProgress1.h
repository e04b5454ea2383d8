#pragma once
// Value label: The experience bar: full at the top level.
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/BarValueLabel.h"

namespace zumzum {

class ItemUpdataLvProgress1 : public BarValueLabel<ItemUpdataLvProgress1> {
  public:
    static constexpr std::string_view Updata = DataTexts::kLvProgressUpdata;
    static float Fraction() { return Data::i()->ProgressValue(); }
};
}  // namespace zumzum
