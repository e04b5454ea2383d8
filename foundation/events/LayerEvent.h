#pragma once
// Events that change a LayerEventManager's drawing order and input blocking; the member name is the event
// name.
#include <string_view>

namespace zumzum {

enum class LayerEvent {
    EventDef = 0,
    引导中 = 1,
};

/// The member name (the event name); empty for a value outside the enumeration.
std::string_view ToString(LayerEvent value);

}  // namespace zumzum
