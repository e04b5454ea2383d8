#pragma once
// Pulses the gold counter while the gold count changes.
#include <string_view>
#include "data/player/DataTexts.h"
#include "ui/items/HighlightLabel.h"

namespace zumzum {

class ItemUpdataGoldHL : public HighlightLabel<ItemUpdataGoldHL> {
  public:
    static constexpr std::string_view Updata = DataTexts::kGoldUpdata;
};
}  // namespace zumzum
