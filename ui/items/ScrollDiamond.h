#pragma once
// The diamond counter's count-up: rolls the diamond counters to the stored balance.
#include <string_view>

#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/CurrencyCountUp.h"

namespace zumzum {

class ScrollDiamond : public CurrencyCountUp<ScrollDiamond> {
  public:
    static constexpr std::string_view Updata = DataTexts::kDiamondUpdata;
    static int Stored() { return Data::i()->Diamond(); }
};

}  // namespace zumzum
