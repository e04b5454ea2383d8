/*
 * Supplies the level text from the player data and the name of the broadcast on which the base
 * class redraws it.
 */
#pragma once
// Value label: The player level.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataLv : public TextValueLabel<ItemUpdataLv> {
  public:
    static constexpr std::string_view Updata = DataTexts::kLvUpdata;
    static std::string Text() { return Data::i()->LvDes(); }
};
}  // namespace zumzum
