#pragma once
// The listeners of one payload shape by event name, in registration order. A post walks a copy taken before
// its first call, so listeners may register or remove listeners (themselves included) while it runs.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/EventNameMap.h"

namespace zumzum {

template <class Delegate>
class ListenerTable {
  public:
    /// Appends listener under name unless an equal one is there already; a null listener is ignored.
    void Register(std::string_view name, const Delegate& listener) {
        if (!listener) return;
        auto it = entries_.find(name);
        if (it == entries_.end()) it = entries_.emplace(std::string(name), std::nullopt).first;
        if (!it->second) it->second.emplace();
        std::vector<Delegate>& list = *it->second;
        if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
    }

    /// Takes out the last registration equal to listener; the name keeps its list, even when empty.
    void Remove(std::string_view name, const Delegate& listener) {
        std::vector<Delegate>* list = Find(name);
        if (list == nullptr) return;
        auto found = std::find(list->rbegin(), list->rend(), listener);
        if (found != list->rend()) list->erase(std::next(found).base());
    }

    /// Forgets every listener of name; the name stays, with a null entry.
    void Clear(std::string_view name) {
        auto it = entries_.find(name);
        if (it != entries_.end()) it->second.reset();
    }

    /// False without an entry for name; true for a null listener; false for a null entry; else whether an
    /// equal listener is registered.
    bool Has(std::string_view name, const Delegate& listener) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) return false;
        if (!listener) return true;
        if (!it->second) return false;
        return std::find(it->second->begin(), it->second->end(), listener) != it->second->end();
    }

    /// Calls every listener registered under name when the post starts, in order, with payload. A listener
    /// whose target object was freed is dropped instead of called. Listener exceptions reach the caller.
    template <class... Payload>
    void Post(std::string_view name, const Payload&... payload) {
        const std::vector<Delegate>* list = Find(name);
        if (list == nullptr || list->empty()) return;
        const std::vector<Delegate> snapshot = *list;
        for (const Delegate& listener : snapshot) {
            if (listener.IsAlive())
                listener(payload...);
            else
                Remove(name, listener);
        }
    }

  private:
    std::vector<Delegate>* Find(std::string_view name) {
        auto it = entries_.find(name);
        return it == entries_.end() || !it->second ? nullptr : &*it->second;
    }

    EventNameMap<std::optional<std::vector<Delegate>>> entries_;
};

}  // namespace zumzum
