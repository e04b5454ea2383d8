#pragma once
// Events that make a DestoryManager destroy its object; the member name is the event name.
#include <string_view>

namespace zumzum {

enum class DestoryEvent {
    none = 0,
    重启销毁 = 2,
    EntryGame = 3,
    EntryMain = 4,
    GuideFinger = 5,
};

/// The member name (the event name); empty for a value outside the enumeration.
std::string_view ToString(DestoryEvent value);

}  // namespace zumzum
