#pragma once
// Pulses the stone counter while the stone count changes.
#include <string_view>
#include "data/player/DataTexts.h"
#include "ui/items/HighlightLabel.h"

namespace zumzum {

class ItemUpdataStoneHL : public HighlightLabel<ItemUpdataStoneHL> {
  public:
    static constexpr std::string_view Updata = DataTexts::kStoneUpdata;
};
}  // namespace zumzum
