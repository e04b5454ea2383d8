#pragma once
// A free list of reusable scene objects and the list of those handed out. The pool never creates,
// activates or deactivates objects on Get/Put: the caller instances, places, switches on and off.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace zumzum {

class ObjPool {
  public:
    /// Free objects, the most recently freed last.
    std::vector<engine::Ref<engine::GameObject>> m_pools;
    /// Objects handed out by Get and not yet returned.
    std::vector<engine::Ref<engine::GameObject>> m_activeList;

    /// Number of objects in the free list (destroyed ones included until taken).
    int size() const { return static_cast<int>(m_pools.size()); }
    /// Takes the most recently freed object into the active list; null when the pool is empty or that
    /// object was destroyed meanwhile.
    engine::GameObject* Get();
    /// Frees an alive object not already free (from Get or not); a destroyed or free one is ignored.
    void Put(const engine::Ref<engine::GameObject>& go);
    /// Whether go is in the free list.
    bool Contains(const engine::Ref<engine::GameObject>& go) const;
    /// Forgets the free objects; they are neither destroyed nor switched off.
    void Clear() { m_pools.clear(); }
    /// Forgets the handed-out objects, switching the alive ones off first when asked; they do not return
    /// to the free list.
    void ClearActiveList(bool isNeedHide);
    /// The active list itself.
    std::vector<engine::Ref<engine::GameObject>>& GetActiveList() { return m_activeList; }
};

}  // namespace zumzum
