#pragma once
// The top bar's energy cell.
#include <string_view>

#include "ui/panels/TopBarCell.h"

namespace zumzum {

class ItemPower : public TopBarCell<ItemPower> {
  public:
    static constexpr std::string_view kClassName = "ItemPower";
};

}  // namespace zumzum
