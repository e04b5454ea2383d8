#pragma once
// A typed event bus: each key holds one combined handler of one shape (no arguments, or one to four
// arguments passed by value); a post calls the key's handlers with its arguments. Main thread only.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "foundation/events/EventArgument.h"
#include "foundation/events/EventHandlerList.h"

namespace zumzum::Utils {

/// T needs std::hash and a ToString(T) found by argument-dependent lookup (the key's text in error lines).
template <class T>
class EventController {
  public:
    template <class... A>
    using Handler = engine::Callback<void(A...)>;

    /// Appends eventHandle to the key's handlers (twice added runs twice). A handler of another shape than
    /// the key's current handlers is refused and the entry kept; the parameterless form says so in an
    /// error line.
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
        if (list != nullptr) {
            list->handlers.push_back(eventHandle);
            return;
        }
        if constexpr (sizeof...(A) == 0)
            engine::Log::Error(std::string("AddEvent == null, eventName is ").append(ToString(eventName)));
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

    /// Runs the key's handlers registered when the post starts, in order. A handler whose owner object was
    /// freed is first taken out of the key's entry, with an error line (none for four arguments); the
    /// others are called when the arguments convert to their parameters as a call would pass them (see
    /// EventArgument), and skipped otherwise. Handler exceptions reach the caller.
    template <class... Args>
    void OnEvent(const T& eventName, const Args&... args) {
        static_assert(sizeof...(Args) <= 4, "at most four arguments");
        auto it = _eventMap.find(eventName);
        if (it == _eventMap.end() || !it->second) return;
        const std::array<EventArgument, sizeof...(Args)> erased{EraseArgument(args)...};
        const std::unique_ptr<EventPost> post = it->second->StartPost(erased);
        for (size_t i = 0; i < post->Count(); ++i) {
            if (post->IsAlive(i)) {
                post->Call(i);
                continue;
            }
            DropFreed(eventName, *post, i);
            if constexpr (sizeof...(Args) != 4)
                engine::Log::Error(
                    std::string("gateList[i].Target == null, eventName is ").append(ToString(eventName)));
        }
    }

    /// Whether the key has an entry, even an empty one.
    bool CheckEvent(const T& eventName) const { return _eventMap.count(eventName) != 0; }
    /// Forgets every key.
    void Clear() { _eventMap.clear(); }

  private:
    // Handlers may have changed the key during the post: the handler is taken out of the entry as it is now.
    void DropFreed(const T& eventName, const EventPost& post, size_t index) {
        auto it = _eventMap.find(eventName);
        if (it != _eventMap.end() && it->second && post.TakeOutOf(*it->second, index)) it->second.reset();
    }

    // A null entry is a key whose last handler was removed.
    std::unordered_map<T, std::unique_ptr<EventHandlerListBase>> _eventMap;
};

}  // namespace zumzum::Utils
