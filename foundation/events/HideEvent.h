#pragma once
// Events that show or hide the objects of a HideScenodeManager; the member name is the event name.
#include <string_view>

namespace zumzum {

enum class HideEvent {
    HideEnent_default = 0,
    EntryLevel = 1,
    EquipUpgrade = 2,
    EntryTalent = 3,
};

/// The member name (the event name); empty for a value outside the enumeration.
std::string_view ToString(HideEvent value);

}  // namespace zumzum
