#pragma once
// Facade of the common utility library (the newer set, used by the interface, start-up and tools).
#include "foundation/utils/CommonOps.h"

namespace zumzum {

class Commonfun : public CommonOps<UtilFlavor::Commonfun> {};

}  // namespace zumzum
