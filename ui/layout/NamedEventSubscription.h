#pragma once
// Hearing one string event from creation to destruction, for the listeners that templates carry: the flag
// keeps a second registration (or removal) from happening.
#include <string_view>

#include "foundation/events/DispathMethod.h"

namespace zumzum {

inline void SubscribeOnce(std::string_view name, const DispathMethod::MethodDelgate& listener,
                          bool& registered) {
    if (registered) return;
    DispathMethod::registerEvent(name, listener);
    registered = true;
}

inline void UnsubscribeOnce(std::string_view name, const DispathMethod::MethodDelgate& listener,
                            bool& registered) {
    if (!registered) return;
    DispathMethod::removeEvent(name, listener);
    registered = false;
}

}  // namespace zumzum
