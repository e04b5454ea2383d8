#pragma once
// The top bar's gold cell.
#include <string_view>

#include "ui/panels/TopBarCell.h"

namespace zumzum {

class ItemGold : public TopBarCell<ItemGold> {
  public:
    static constexpr std::string_view kClassName = "ItemGold";
};

}  // namespace zumzum
