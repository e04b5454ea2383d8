#pragma once
// Grouped recycling of item components of type T: items are collected per group id and switched off
// together, or all the loop's items at once (group 0).
#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

template <class T>
class MyViventLoop : public MyVivent {
  public:
    static inline std::vector<engine::Ref<T>> m_loopItems;
    static inline std::vector<engine::Ref<T>> m_recycleItem;
    static inline std::map<int, std::vector<engine::Ref<T>>> m_group;

    /// Adds item to the group, creating the group when new; an item already there is not added twice.
    static void AddGroupItem(const engine::Ref<T>& item, int groupId) {
        std::vector<engine::Ref<T>>& items = m_group[groupId];
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    /// Group 0: every alive item of the loop is switched off and becomes the recycled list, and all groups
    /// are removed. Another group: its items are recycled in order and its list emptied (the group stays).
    static void PoolRecycle(int group) {
        // Copies: switching an item off runs its hooks, which may change the lists.
        if (group == 0) {
            m_recycleItem.clear();
            for (const engine::Ref<T>& item : std::vector<engine::Ref<T>>(m_loopItems))
                RecycleItem(item);
            m_group.clear();
            return;
        }
        auto found = m_group.find(group);
        if (found == m_group.end()) return;
        for (const engine::Ref<T>& item : std::vector<engine::Ref<T>>(found->second))
            RecycleItem(item);
        m_group[group].clear();
    }
    /// Switches an alive item off and appends it to the recycled list; a destroyed or unset item is ignored.
    static void RecycleItem(const engine::Ref<T>& item) {
        T* alive = item.Get();
        if (alive == nullptr) return;
        alive->gameObject()->SetActive(false);
        m_recycleItem.push_back(item);
    }

  protected:
    MyViventLoop() = default;
    MyViventLoop(const MyViventLoop& other) = default;
};

}  // namespace zumzum
