#pragma once
// Where the gold counter is: the target of the gold fly icons.
#include "ui/items/PositionMarker.h"

namespace zumzum {

class ItemPositionGold : public PositionMarker<ItemPositionGold> {};
}  // namespace zumzum
