#pragma once
// Which listener each owner registered under which event name, per group. Records are kept per owner object
// so that removing a group for one instance leaves the listeners of another instance of the same class.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "foundation/events/EventNameMap.h"

namespace zumzum {

template <class Delegate>
class EventGroups {
  public:
    /// Listener -> event name, in first-recorded order.
    using Records = engine::OrderedMap<Delegate, std::string>;

    /// Records listener under name in group for its target object; a later name for an equal listener
    /// replaces the earlier one.
    void Record(std::string_view group, const Delegate& listener, std::string_view name) {
        auto it = groups_.find(group);
        if (it == groups_.end()) it = groups_.emplace(std::string(group), Owners{}).first;
        it->second[listener.TargetId()].Set(listener, std::string(name));
    }

    /// Removes and returns what owner recorded in group (empty when nothing); other owners keep theirs.
    Records TakeOwner(std::string_view group, engine::ObjectId owner) {
        Records taken;
        auto it = groups_.find(group);
        if (it == groups_.end()) return taken;
        auto found = it->second.find(owner);
        if (found == it->second.end()) return taken;
        taken = std::move(found->second);
        it->second.erase(found);
        if (it->second.empty()) groups_.erase(it);
        return taken;
    }

    /// Forgets listener's record when group records it under name; returns whether it did.
    bool Forget(std::string_view group, std::string_view name, const Delegate& listener) {
        auto it = groups_.find(group);
        if (it == groups_.end()) return false;
        auto found = it->second.find(listener.TargetId());
        if (found == it->second.end()) return false;
        const std::string* recorded = found->second.Find(listener);
        if (recorded == nullptr || *recorded != name) return false;
        found->second.Erase(listener);
        if (found->second.empty()) it->second.erase(found);
        if (it->second.empty()) groups_.erase(it);
        return true;
    }

  private:
    using Owners = std::unordered_map<engine::ObjectId, Records>;
    EventNameMap<Owners> groups_;
};

}  // namespace zumzum
