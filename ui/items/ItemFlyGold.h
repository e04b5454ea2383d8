#pragma once
// The gold icons of a reward, flying to the gold counter.
#include <string_view>

#include "ui/items/FlyIcon.h"
#include "ui/items/ItemPositionGold.h"

namespace zumzum {

class ItemFlyGold : public FlyIcon<ItemFlyGold> {
  public:
    static constexpr std::string_view kClassName = "ItemFlyGold";
    using Marker = ItemPositionGold;
};

}  // namespace zumzum
