#pragma once
// Drives the y of an object's local scale; x and z stay as they were at the start.
#include "ui/tweens/AniScaleBase.h"

namespace zumzum {

class AniScaleY : public AniScaleAxis<AniScaleY, 1> {};

}  // namespace zumzum
