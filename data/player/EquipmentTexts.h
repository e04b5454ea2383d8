#pragma once
// Broadcasts of the player's talents and equipment, byte for byte.
#include <string_view>

namespace zumzum {

class EquipmentTexts {
  public:
    // The total health and attack labels recompute (no payload).
    static constexpr std::string_view kHPUpdata = "ItemUpdataHPUpdata";
    static constexpr std::string_view kATKUpdata = "ItemUpdataATKUpdata";
    /// The bottom bar rebuilds its red dots (no payload).
    static constexpr std::string_view kHomeMoveBarFlag = "HomeMoveBarEventFlag";
    /// The talent nodes rebuild (no payload).
    static constexpr std::string_view kTalentUpdate = "ItemTalentEventUpdate";
    /// The equipment page refreshes its combine dot (no payload).
    static constexpr std::string_view kCombineFlag = "PanelEquipEventCombineFlag";
    /// A slot is about to be emptied; the payload is its EquitType.
    static constexpr std::string_view kUneuqip = "PanelEquipEventUneuqip";
    /// An item was worn; the payload is the worn item (std::shared_ptr<EquipInfo>).
    static constexpr std::string_view kEuqip = "PanelEquipEventEuqip";
};

}  // namespace zumzum
