#pragma once
// Listeners of an animation's events, added and removed by callback identity. A listener whose object was
// freed is skipped; listeners added or removed while the list is being called take effect at the next call.
#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

template <class Signature>
class CallbackList;

template <class... A>
class CallbackList<void(A...)> {
  public:
    using Listener = Callback<void(A...)>;

    void Add(const Listener& listener) { listeners_.push_back(listener); }
    /// Removes every copy of the listener; nothing when it is not there.
    void Remove(const Listener& listener) { std::erase(listeners_, listener); }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void Invoke(A... args) const {
        // A copy: a listener may change the list.
        std::vector<Listener> calling = listeners_;
        for (const Listener& listener : calling)
            if (listener.IsAlive()) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
