#pragma once
// Texts of the player data, byte for byte: value broadcasts, home events, analytics user properties and the
// display texts of its values.
#include <string_view>

namespace zumzum {

class DataTexts {
  public:
    // Value broadcasts ("ItemUpdata" + value name + "Updata"), posted without a payload.
    static constexpr std::string_view kGoldUpdata = "ItemUpdataGoldUpdata";
    static constexpr std::string_view kStoneUpdata = "ItemUpdataStoneUpdata";
    static constexpr std::string_view kDiamondUpdata = "ItemUpdataDiamondUpdata";
    static constexpr std::string_view kPowerUpdata = "ItemUpdataPowerUpdata";
    static constexpr std::string_view kPowerTimeUpdata = "ItemUpdataPowerTimeUpdata";
    static constexpr std::string_view kLvUpdata = "ItemUpdataLvUpdata";
    static constexpr std::string_view kLvProgressUpdata = "ItemUpdataLvProgressUpdata";

    // Home-screen events of the stage frontier, with the stage (an int) as payload.
    static constexpr std::string_view kHomeEventUpdate = "ItemHomeEventUpdate";
    static constexpr std::string_view kHomeEventChoose = "ItemHomeEventChoose";
    static constexpr std::string_view kHomeEventUpdateItemPos = "PanelHomeEventUpdateItemPos";
    /// The box index changed (no payload).
    static constexpr std::string_view kEventUpdateBox = "PanelEventUpdateBox";

    // Analytics user properties.
    static constexpr std::string_view kMoneyProperty = "Money";
    static constexpr std::string_view kDiamondProperty = "Diamond";
    static constexpr std::string_view kPowerProperty = "Power";
    static constexpr std::string_view kMaxLevelProperty = "MaxLevel";
    static constexpr std::string_view kAdsNumProperty = "AdsNum";

    // Item ids of the scroll counts in the item records: "Scroll1" .. "Scroll6".
    static constexpr std::string_view kScrollItemPrefix = "Scroll";

    // Feature flags of the unlock table.
    static constexpr std::string_view kEquipFlag = "equip";
    static constexpr std::string_view kLatentFlag = "latent";

    // Display texts.
    static constexpr std::string_view kMaxProgress = "Max";
    static constexpr std::string_view kRatioSeparator = "/";
    static constexpr std::string_view kUnknownDevice = "Unknown";
};

}  // namespace zumzum
