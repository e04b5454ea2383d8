#pragma once
// The top bar's level cell.
#include <string_view>

#include "ui/panels/TopBarCell.h"

namespace zumzum {

class ItemLv : public TopBarCell<ItemLv> {
  public:
    static constexpr std::string_view kClassName = "ItemLv";
};

}  // namespace zumzum
