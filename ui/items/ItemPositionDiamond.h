#pragma once
// Where the diamond counter is: the target of the diamond fly icons.
#include "ui/items/PositionMarker.h"

namespace zumzum {

class ItemPositionDiamond : public PositionMarker<ItemPositionDiamond> {};
}  // namespace zumzum
