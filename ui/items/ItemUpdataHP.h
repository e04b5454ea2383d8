#pragma once
// Value label: The total health of equipment and talents.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/EquipmentTexts.h"
#include "foundation/utils/NumberText.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataHP : public TextValueLabel<ItemUpdataHP> {
  public:
    static constexpr std::string_view Updata = EquipmentTexts::kHPUpdata;
    static std::string Text() { return NumberText::IntegerText(Data::i()->TotalHP()); }
};
}  // namespace zumzum
