/*
 * Maps each enumerator to a string literal, so the returned view stays valid for the whole run.
 */
#include "foundation/events/HideEvent.h"

namespace zumzum {

std::string_view ToString(HideEvent value) {
    switch (value) {
        case HideEvent::HideEnent_default:
            return "HideEnent_default";
        case HideEvent::EntryLevel:
            return "EntryLevel";
        case HideEvent::EquipUpgrade:
            return "EquipUpgrade";
        case HideEvent::EntryTalent:
            return "EntryTalent";
    }
    // Reached only by a cast value such as 4.
    return {};
}

}  // namespace zumzum
