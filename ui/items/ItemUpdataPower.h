#pragma once
// Value label: Energy and its maximum as "energy/maximum".
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataPower : public TextValueLabel<ItemUpdataPower> {
  public:
    static constexpr std::string_view Updata = DataTexts::kPowerUpdata;
    static std::string Text() { return Data::i()->PowerDes(); }
};
}  // namespace zumzum
