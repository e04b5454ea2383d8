/*
 * Turns an event into the text under which the string bus registers and posts it.
 */
#include "foundation/events/DestoryEvent.h"

#include "foundation/events/EventTexts.h"

namespace zumzum {

std::string_view ToString(DestoryEvent value) {
    switch (value) {
        case DestoryEvent::none:
            return "none";
        case DestoryEvent::重启销毁:
            return kDestoryEventRestartName;
        case DestoryEvent::EntryGame:
            return "EntryGame";
        case DestoryEvent::EntryMain:
            return "EntryMain";
        case DestoryEvent::GuideFinger:
            return "GuideFinger";
    }
    // Reached by a number cast to the enumeration without a member, such as 1.
    return {};
}

}  // namespace zumzum
