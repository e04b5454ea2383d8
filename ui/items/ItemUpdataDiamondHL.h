#pragma once
// Pulses the diamond counter while the diamond count changes.
#include <string_view>
#include "data/player/DataTexts.h"
#include "ui/items/HighlightLabel.h"

namespace zumzum {

class ItemUpdataDiamondHL : public HighlightLabel<ItemUpdataDiamondHL> {
  public:
    static constexpr std::string_view Updata = DataTexts::kDiamondUpdata;
};
}  // namespace zumzum
