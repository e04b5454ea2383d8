#pragma once
// Value label: Experience within the level and the level's need, "Max" at the top level.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataLvProgress : public TextValueLabel<ItemUpdataLvProgress> {
  public:
    static constexpr std::string_view Updata = DataTexts::kLvProgressUpdata;
    static std::string Text() { return Data::i()->ProgressDes(); }
};
}  // namespace zumzum
