#pragma once
// Facade of the common utility library; each base holds one area of operations.
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

class Commonfun {};

}  // namespace zumzum
