#pragma once
// Value label: The time to the next energy point; empty while energy is not recovering.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataPowerTime : public TextValueLabel<ItemUpdataPowerTime> {
  public:
    static constexpr std::string_view Updata = DataTexts::kPowerTimeUpdata;
    static std::string Text() { return Data::i()->PowerTimeDes(); }
};
}  // namespace zumzum
