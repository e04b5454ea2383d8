/*
 * Turns a layer event into its name, taking the non-ASCII one from the shared text constants.
 */
#include "foundation/events/LayerEvent.h"

#include "foundation/events/EventTexts.h"

namespace zumzum {

std::string_view ToString(LayerEvent value) {
    switch (value) {
        case LayerEvent::EventDef:
            return "EventDef";
        case LayerEvent::引导中:
            return kLayerEventGuidingName;
    }
    return {};
}

}  // namespace zumzum
