#pragma once
// The energy icons of a reward, flying to the energy counter.
#include <string_view>

#include "ui/items/FlyIcon.h"
#include "ui/items/ItemPositionPower.h"

namespace zumzum {

class ItemFlyPower : public FlyIcon<ItemFlyPower> {
  public:
    static constexpr std::string_view kClassName = "ItemFlyPower";
    using Marker = ItemPositionPower;
};

}  // namespace zumzum
