#pragma once
// The top bar's stone cell.
#include <string_view>

#include "ui/panels/TopBarCell.h"

namespace zumzum {

class ItemStone : public TopBarCell<ItemStone> {
  public:
    static constexpr std::string_view kClassName = "ItemStone";
};

}  // namespace zumzum
