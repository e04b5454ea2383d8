#pragma once
// The top bar's diamond cell.
#include <string_view>

#include "ui/panels/TopBarCell.h"

namespace zumzum {

class ItemDiamond : public TopBarCell<ItemDiamond> {
  public:
    static constexpr std::string_view kClassName = "ItemDiamond";
};

}  // namespace zumzum
