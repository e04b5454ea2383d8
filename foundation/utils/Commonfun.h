#pragma once
// Facade of the common utility library; each base holds one area of operations.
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

class Commonfun : public TextConversions<UtilFlavor::Commonfun>,
                  public ValueLists<UtilFlavor::Commonfun>,
                  public PairListText<UtilFlavor::Commonfun>,
                  public CsvText<UtilFlavor::Commonfun>,
                  public BracketText<UtilFlavor::Commonfun>,
                  public KeyValueText<UtilFlavor::Commonfun>,
                  public JsonLikeText<UtilFlavor::Commonfun>,
                  public ColorText<UtilFlavor::Commonfun>,
                  public EscapeText<UtilFlavor::Commonfun>,
                  public PropertyValues<UtilFlavor::Commonfun>,
                  public NumberFormatting<UtilFlavor::Commonfun>,
                  public DurationText<UtilFlavor::Commonfun>,
                  public DateText<UtilFlavor::Commonfun> {};

}  // namespace zumzum
