#pragma once
// Where the stone counter is: the target of the stone fly icons.
#include "ui/items/PositionMarker.h"

namespace zumzum {

class ItemPositionStone : public PositionMarker<ItemPositionStone> {};
}  // namespace zumzum
