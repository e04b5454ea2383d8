#pragma once
// Facade of the common utility library; each base holds one area of operations.
#include "foundation/utils/FileOps.h"
#include "foundation/utils/ListOps.h"
#include "foundation/utils/PathOps.h"
#include "foundation/utils/PersistentTextOps.h"
#include "foundation/utils/ProgressOps.h"
#include "foundation/utils/RandomOps.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

class Commonfun : public PathOps<UtilFlavor::Commonfun>,
                  public FileOps<UtilFlavor::Commonfun>,
                  public PersistentTextOps<UtilFlavor::Commonfun>,
                  public ListOps<UtilFlavor::Commonfun>,
                  public ProgressOps<UtilFlavor::Commonfun>,
                  public RandomOps<UtilFlavor::Commonfun> {};

}  // namespace zumzum
