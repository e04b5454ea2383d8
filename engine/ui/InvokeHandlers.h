#pragma once
// Calling the handler lists of UI controls (a button's onClick, a slider's onValueChanged).
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/World.h"

namespace engine {

/// Calls every live handler of the list in order, each in its own exception boundary named after owner and
/// what. The list is copied first, so handlers added or removed by a call take effect from the next event.
template <class... A>
void InvokeHandlers(const std::vector<Callback<void(A...)>>& handlers, const Object* owner, const char* what,
                    std::type_identity_t<A>... args) {
    const std::vector<Callback<void(A...)>> snapshot = handlers;
    for (const auto& handler : snapshot)
        if (handler.IsAlive()) World::SafeCall(owner, what, [&] { handler(args...); });
}

}  // namespace engine
