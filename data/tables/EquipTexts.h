#pragma once
// Texts of the equipment items' derived values, byte for byte: stat and cost keys, attribute lines, skill
// lines, level texts and the item lookup's miss line.
#include <string_view>

namespace zumzum {

class EquipTexts {
  public:
    /// The orange line of an item lookup that finds no row; {0} is the id.
    static constexpr std::string_view kMissCustom = "无法找到id= {0} 的配置表";

    // Stat keys of m_GainKey, with the attribute line and the upgrade title and value of each.
    static constexpr std::string_view kHP = "HP";
    static constexpr std::string_view kHPP = "HPP";
    static constexpr std::string_view kATK = "ATK";
    static constexpr std::string_view kATKP = "ATKP";
    static constexpr std::string_view kHPLine = "Hp + {0}\n";
    static constexpr std::string_view kHPPLine = "Hp + {0}%\n";
    static constexpr std::string_view kATKLine = "Attack + {0}\n";
    static constexpr std::string_view kATKPLine = "Attack + {0}%\n";
    static constexpr std::string_view kHpTitle = "Hp";
    static constexpr std::string_view kAttackTitle = "Attack";
    static constexpr std::string_view kFlatValue = "{0}";
    static constexpr std::string_view kPercentValue = "{0}%";

    // Cost keys of m_ConsumeKey.
    static constexpr std::string_view kGold = "Gold";
    static constexpr std::string_view kScroll = "Scroll";

    /// Opens the line of a skill that a better quality unlocks.
    static constexpr std::string_view kLockedSkillTag = "<color=#ff0000><size=36> [luck]</size> </color>";
    static constexpr std::string_view kLineBreak = "\n";

    /// Level and maximum level; also owned and needed scrolls.
    static constexpr std::string_view kRatio = "{0}/{1}";
    static constexpr std::string_view kLevel = "Lv.{0}";
};

}  // namespace zumzum
