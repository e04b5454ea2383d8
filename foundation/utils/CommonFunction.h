#pragma once
// The second facade of the common utility library; same operations as Commonfun unless an area says
// otherwise.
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

class CommonFunction : public PathOps<UtilFlavor::CommonFunction>,
                       public FileOps<UtilFlavor::CommonFunction>,
                       public PersistentTextOps<UtilFlavor::CommonFunction>,
                       public ListOps<UtilFlavor::CommonFunction>,
                       public ProgressOps<UtilFlavor::CommonFunction>,
                       public RandomOps<UtilFlavor::CommonFunction>,
                       public AngleOps<UtilFlavor::CommonFunction>,
                       public SegmentOps<UtilFlavor::CommonFunction>,
                       public VectorOps<UtilFlavor::CommonFunction>,
                       public MotionOps<UtilFlavor::CommonFunction>,
                       public PolylineOps<UtilFlavor::CommonFunction>,
                       public CurveTimeOps<UtilFlavor::CommonFunction> {};

}  // namespace zumzum
