#pragma once
// The gold counter's count-up: rolls the gold counters to the stored balance.
#include <string_view>

#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/CurrencyCountUp.h"

namespace zumzum {

class ScrollGold : public CurrencyCountUp<ScrollGold> {
  public:
    static constexpr std::string_view Updata = DataTexts::kGoldUpdata;
    static int Stored() { return Data::i()->Gold(); }
};

}  // namespace zumzum
