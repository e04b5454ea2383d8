#pragma once
// The stone icons of a reward, flying to the stone counter.
#include <string_view>

#include "ui/items/FlyIcon.h"
#include "ui/items/ItemPositionStone.h"

namespace zumzum {

class ItemFlyStone : public FlyIcon<ItemFlyStone> {
  public:
    static constexpr std::string_view kClassName = "ItemFlyStone";
    using Marker = ItemPositionStone;
};

}  // namespace zumzum
