#pragma once
// The diamond icons of a reward, flying to the diamond counter.
#include <string_view>

#include "ui/items/FlyIcon.h"
#include "ui/items/ItemPositionDiamond.h"

namespace zumzum {

class ItemFlyDiamond : public FlyIcon<ItemFlyDiamond> {
  public:
    static constexpr std::string_view kClassName = "ItemFlyDiamond";
    using Marker = ItemPositionDiamond;
};

}  // namespace zumzum
