#pragma once
// A typed event bus: each key holds one combined handler of one shape (no arguments, or one to four
// arguments passed by value); a post calls the key's handlers with its arguments. Main thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "foundation/events/EventHandlerList.h"

namespace zumzum::Utils {

/// T needs std::hash and a ToString(T) found by argument-dependent lookup (the key's text in error lines).
template <class T>
class EventController {
  public:
    template <class... A>
    using Handler = engine::Callback<void(A...)>;

    /// Appends eventHandle to the key's handlers (twice added runs twice). A handler of another shape than
    /// the key's current handlers is refused with an error line and the entry kept.
    template <class... A>
    void AddEvent(const T& eventName, const Handler<A...>& eventHandle) {
        static_assert(sizeof...(A) <= 4, "at most four arguments");
        static_assert((std::is_same_v<A, std::decay_t<A>> && ...), "handler arguments are taken by value");
        std::unique_ptr<EventHandlerListBase>& entry = _eventMap[eventName];
        if (!entry) {
            entry = std::make_unique<EventHandlerList<A...>>(eventHandle);
            return;
        }
        auto* list = dynamic_cast<EventHandlerList<A...>*>(entry.get());
        if (list == nullptr) {
            engine::Log::Error(std::string("AddEvent == null, eventName is ").append(ToString(eventName)));
            return;
        }
        list->handlers.push_back(eventHandle);
    }

    /// Takes out the last occurrence of eventHandle; the key stays, empty once its last handler is gone.
    template <class... A>
    void RemoveEvent(const T& eventName, const Handler<A...>& eventHandle) {
        auto it = _eventMap.find(eventName);
        if (it == _eventMap.end() || !it->second) return;
        auto* list = dynamic_cast<EventHandlerList<A...>*>(it->second.get());
        if (list == nullptr || !list->RemoveLast(eventHandle)) return;
        if (list->handlers.empty()) it->second.reset();
    }

    /// Calls the key's handlers registered when the post starts, in order, when their shape is the
    /// arguments' (decayed) types; otherwise calls nothing. A handler whose owner object was freed is taken
    /// out of the key's entry with an error line instead of being called. Handler exceptions reach the
    /// caller.
    template <class... Args>
    void OnEvent(const T& eventName, Args&&... args) {
        static_assert(sizeof...(Args) <= 4, "at most four arguments");
        using List = EventHandlerList<std::decay_t<Args>...>;
        auto it = _eventMap.find(eventName);
        if (it == _eventMap.end() || !it->second) return;
        auto* list = dynamic_cast<List*>(it->second.get());
        if (list == nullptr) return;
        const std::vector<typename List::Handler> snapshot = list->handlers;
        for (const auto& handler : snapshot) {
            if (handler.IsAlive()) {
                handler(args...);
                continue;
            }
            RemoveEvent(eventName, handler);
            engine::Log::Error(
                std::string("gateList[i].Target == null, eventName is ").append(ToString(eventName)));
        }
    }

    /// Whether the key has an entry, even an empty one.
    bool CheckEvent(const T& eventName) const { return _eventMap.count(eventName) != 0; }
    /// Forgets every key.
    void Clear() { _eventMap.clear(); }

  private:
    // A null entry is a key whose last handler was removed.
    std::unordered_map<T, std::unique_ptr<EventHandlerListBase>> _eventMap;
};

}  // namespace zumzum::Utils
