#pragma once
// The second facade of the common utility library; same operations as Commonfun unless an area says
// otherwise.
#include "foundation/utils/FileOps.h"
#include "foundation/utils/ListOps.h"
#include "foundation/utils/PathOps.h"
#include "foundation/utils/PersistentTextOps.h"
#include "foundation/utils/ProgressOps.h"
#include "foundation/utils/RandomOps.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

class CommonFunction : public PathOps<UtilFlavor::CommonFunction>,
                       public FileOps<UtilFlavor::CommonFunction>,
                       public PersistentTextOps<UtilFlavor::CommonFunction>,
                       public ListOps<UtilFlavor::CommonFunction>,
                       public ProgressOps<UtilFlavor::CommonFunction>,
                       public RandomOps<UtilFlavor::CommonFunction> {};

}  // namespace zumzum
