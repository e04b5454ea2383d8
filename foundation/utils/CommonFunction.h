#pragma once
// The second facade of the common utility library; same operations as Commonfun unless an area says
// otherwise.
#include "foundation/utils/BracketText.h"
#include "foundation/utils/ColorText.h"
#include "foundation/utils/CsvText.h"
#include "foundation/utils/DateText.h"
#include "foundation/utils/DurationText.h"
#include "foundation/utils/EscapeText.h"
#include "foundation/utils/JsonLikeText.h"
#include "foundation/utils/KeyValueText.h"
#include "foundation/utils/NumberFormatting.h"
#include "foundation/utils/PairListText.h"
#include "foundation/utils/PropertyValues.h"
#include "foundation/utils/TextConversions.h"
#include "foundation/utils/UtilFlavor.h"
#include "foundation/utils/ValueLists.h"

namespace zumzum {

class CommonFunction : public TextConversions<UtilFlavor::CommonFunction>,
                       public ValueLists<UtilFlavor::CommonFunction>,
                       public PairListText<UtilFlavor::CommonFunction>,
                       public CsvText<UtilFlavor::CommonFunction>,
                       public BracketText<UtilFlavor::CommonFunction>,
                       public KeyValueText<UtilFlavor::CommonFunction>,
                       public JsonLikeText<UtilFlavor::CommonFunction>,
                       public ColorText<UtilFlavor::CommonFunction>,
                       public EscapeText<UtilFlavor::CommonFunction>,
                       public PropertyValues<UtilFlavor::CommonFunction>,
                       public NumberFormatting<UtilFlavor::CommonFunction>,
                       public DurationText<UtilFlavor::CommonFunction>,
                       public DateText<UtilFlavor::CommonFunction> {};

}  // namespace zumzum
