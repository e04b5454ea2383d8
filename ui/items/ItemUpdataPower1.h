#pragma once
// Value label: The energy bar: full when the energy is at or above its maximum.
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/BarValueLabel.h"

namespace zumzum {

class ItemUpdataPower1 : public BarValueLabel<ItemUpdataPower1> {
  public:
    static constexpr std::string_view Updata = DataTexts::kPowerUpdata;
    static float Fraction() { return Data::i()->PoweProgressValue(); }
};
}  // namespace zumzum
