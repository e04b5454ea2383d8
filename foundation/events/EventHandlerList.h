#pragma once
// The combined handler of one typed-bus key: callbacks of one shape in registration order.
#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace zumzum::Utils {

/// Shape-erased base, so one map can hold keys of different shapes.
class EventHandlerListBase {
  public:
    virtual ~EventHandlerListBase() = default;
};

template <class... A>
class EventHandlerList final : public EventHandlerListBase {
  public:
    using Handler = engine::Callback<void(A...)>;

    explicit EventHandlerList(Handler first) : handlers{std::move(first)} {}

    /// Takes out the last occurrence of handler; returns whether one was found.
    bool RemoveLast(const Handler& handler) {
        auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found == handlers.rend()) return false;
        handlers.erase(std::next(found).base());
        return true;
    }

    std::vector<Handler> handlers;
};

}  // namespace zumzum::Utils
