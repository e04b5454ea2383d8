/*
 * Joins the separate utility areas into one class template, so that a facade gets all their static
 * helpers through a single base. The flavour F is handed unchanged to each area, and that is where
 * the two sets part: an area may branch on F inside a body, as DateText does for its patterns, or
 * restrict a member with a requires clause, as CallbackOps does for InvokeAction. The facades
 * Commonfun and CommonFunction each derive from one instantiation and add no members of their own.
 */
#pragma once
// Every area of the common utility library, for one flavour; both facades derive from this one list.
#include "foundation/utils/ActivationOps.h"
#include "foundation/utils/AngleOps.h"
#include "foundation/utils/BracketText.h"
#include "foundation/utils/CallbackOps.h"
#include "foundation/utils/ChildSearchOps.h"
#include "foundation/utils/ColorText.h"
#include "foundation/utils/CsvText.h"
#include "foundation/utils/CurveTimeOps.h"
#include "foundation/utils/DateText.h"
#include "foundation/utils/DeviceStateOps.h"
#include "foundation/utils/DurationText.h"
#include "foundation/utils/EscapeText.h"
#include "foundation/utils/FileOps.h"
#include "foundation/utils/HexGroupText.h"
#include "foundation/utils/JsonLikeText.h"
#include "foundation/utils/KeyValueText.h"
#include "foundation/utils/ListOps.h"
#include "foundation/utils/MotionOps.h"
#include "foundation/utils/NumberFormatting.h"
#include "foundation/utils/PairListText.h"
#include "foundation/utils/PathOps.h"
#include "foundation/utils/PersistentTextOps.h"
#include "foundation/utils/PolylineOps.h"
#include "foundation/utils/ProgressOps.h"
#include "foundation/utils/PropertyValues.h"
#include "foundation/utils/RandomOps.h"
#include "foundation/utils/SceneNodeOps.h"
#include "foundation/utils/SegmentOps.h"
#include "foundation/utils/SoundOps.h"
#include "foundation/utils/StampletOps.h"
#include "foundation/utils/TextConversions.h"
#include "foundation/utils/UtilFlavor.h"
#include "foundation/utils/ValueLists.h"
#include "foundation/utils/VectorOps.h"
#include "foundation/utils/WidgetOps.h"

namespace zumzum {

// The body is empty, so a new area needs both its include above and a base here to reach the
// facades. Names have to stay distinct across these bases: a name declared in two of them is
// ambiguous when called through a facade, even if the parameter lists differ, and the compiler
// reports it only where the name is used. The two instantiations are unrelated types, so a pointer
// or reference to one does not convert to the other.
template <UtilFlavor F>
class CommonOps : public TextConversions<F>,
                  public ValueLists<F>,
                  public PairListText<F>,
                  public CsvText<F>,
                  public BracketText<F>,
                  public KeyValueText<F>,
                  public JsonLikeText<F>,
                  public ColorText<F>,
                  public EscapeText<F>,
                  public PropertyValues<F>,
                  public NumberFormatting<F>,
                  public HexGroupText<F>,
                  public DurationText<F>,
                  public DateText<F>,
                  public PathOps<F>,
                  public FileOps<F>,
                  public PersistentTextOps<F>,
                  public ListOps<F>,
                  public ProgressOps<F>,
                  public RandomOps<F>,
                  public AngleOps<F>,
                  public SegmentOps<F>,
                  public VectorOps<F>,
                  public MotionOps<F>,
                  public PolylineOps<F>,
                  public CurveTimeOps<F>,
                  public StampletOps<F>,
                  public SceneNodeOps<F>,
                  public ChildSearchOps<F>,
                  public ActivationOps<F>,
                  public WidgetOps<F>,
                  public DeviceStateOps<F>,
                  public CallbackOps<F>,
                  public SoundOps<F> {};

}  // namespace zumzum
