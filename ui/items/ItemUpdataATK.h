#pragma once
// Value label: The total attack of equipment and talents.
#include <string>
#include <string_view>
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/EquipmentTexts.h"
#include "foundation/utils/NumberText.h"
#include "ui/items/TextValueLabel.h"

namespace zumzum {

class ItemUpdataATK : public TextValueLabel<ItemUpdataATK> {
  public:
    static constexpr std::string_view Updata = EquipmentTexts::kATKUpdata;
    static std::string Text() { return NumberText::IntegerText(Data::i()->TotalATK()); }
};
}  // namespace zumzum
