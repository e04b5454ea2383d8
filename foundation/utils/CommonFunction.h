#pragma once
// The second facade of the common utility library; same operations as Commonfun unless an area says
// otherwise.
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

class CommonFunction {};

}  // namespace zumzum
