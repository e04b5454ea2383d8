#pragma once
// Hearing one string event from creation to destruction, for the listeners that templates carry: the flag
// keeps a second registration (or removal) from happening; a post without the payload a listener needs is
// logged and ignored.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

/// The bool a listener's post carries; null, with one log line naming the listener, its object and the post,
/// when the post carries something else.
inline const bool* PostedBool(const std::any& payload, std::string_view listener, const engine::Component& on,
                              std::string_view event) {
    const bool* value = std::any_cast<bool>(&payload);
    if (value == nullptr)
        engine::Log::Error(std::string(listener) + " on " + on.gameObject()->name() + ": the post \"" +
                           std::string(event) + "\" carries no bool; ignored");
    return value;
}

}  // namespace zumzum
