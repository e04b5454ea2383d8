#pragma once
// Facade of the common utility library; each base holds one area of operations.
#include "foundation/utils/AngleOps.h"
#include "foundation/utils/CurveTimeOps.h"
#include "foundation/utils/FileOps.h"
#include "foundation/utils/ListOps.h"
#include "foundation/utils/MotionOps.h"
#include "foundation/utils/PathOps.h"
#include "foundation/utils/PersistentTextOps.h"
#include "foundation/utils/PolylineOps.h"
#include "foundation/utils/ProgressOps.h"
#include "foundation/utils/RandomOps.h"
#include "foundation/utils/SegmentOps.h"
#include "foundation/utils/UtilFlavor.h"
#include "foundation/utils/VectorOps.h"

namespace zumzum {

class Commonfun : public PathOps<UtilFlavor::Commonfun>,
                  public FileOps<UtilFlavor::Commonfun>,
                  public PersistentTextOps<UtilFlavor::Commonfun>,
                  public ListOps<UtilFlavor::Commonfun>,
                  public ProgressOps<UtilFlavor::Commonfun>,
                  public RandomOps<UtilFlavor::Commonfun>,
                  public AngleOps<UtilFlavor::Commonfun>,
                  public SegmentOps<UtilFlavor::Commonfun>,
                  public VectorOps<UtilFlavor::Commonfun>,
                  public MotionOps<UtilFlavor::Commonfun>,
                  public PolylineOps<UtilFlavor::Commonfun>,
                  public CurveTimeOps<UtilFlavor::Commonfun> {};

}  // namespace zumzum
