#pragma once
// Where the energy counter is: the target of the energy fly icons.
#include "ui/items/PositionMarker.h"

namespace zumzum {

class ItemPositionPower : public PositionMarker<ItemPositionPower> {};
}  // namespace zumzum
