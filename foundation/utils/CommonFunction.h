#pragma once
// The second facade of the common utility library (the older set, used mostly by battle code); where an area
// says the twins differ, the flavour decides.
#include "foundation/utils/CommonOps.h"

namespace zumzum {

class CommonFunction : public CommonOps<UtilFlavor::CommonFunction> {};

}  // namespace zumzum
