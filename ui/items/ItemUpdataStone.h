#pragma once
// Value label: The stone count with "," between groups of three digits.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataStone : public TextValueLabel<ItemUpdataStone> {
  public:
    static constexpr std::string_view Updata = DataTexts::kStoneUpdata;
    static std::string Text() { return Data::i()->StoneDes(); }
};
}  // namespace zumzum
