#pragma once
// Texts of the derived members of the table records, byte for byte.
#include <string_view>

namespace zumzum {

class RecordRuleTexts {
  public:
    /// The logger line of the first resolve of a stage card's monsters.
    static constexpr std::string_view kResolveShowMonster = "解析(怪物显示)";
    /// Between the layers reached and the wave text of a stage card.
    static constexpr std::string_view kWaveSeparator = "-";
    /// Between the stage and the layer of a box label.
    static constexpr std::string_view kBoxSeparator = " - ";
    /// In front of an award line's count.
    static constexpr std::string_view kCountPrefix = "x";
};

}  // namespace zumzum
