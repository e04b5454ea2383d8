#pragma once
// Drives the x of an object's local scale; y and z stay as they were at the start.
#include "ui/tweens/AniScaleBase.h"

namespace zumzum {

class AniScaleX : public AniScaleAxis<AniScaleX, 0> {};

}  // namespace zumzum
