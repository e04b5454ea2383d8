/*
 * Moves scene objects between a last-in, first-out free list and a list of those handed out. Get
 * moves a handle from the first to the second and Put moves it back.
 */
#include "foundation/core/ObjPool.h"

#include <algorithm>

namespace zumzum {

engine::GameObject* ObjPool::Get() {
    if (m_pools.empty()) return nullptr;
    engine::Ref<engine::GameObject> go = m_pools.back();
    // A handle whose object was destroyed moves too, so a null result still uses up one free
    // entry.
    m_pools.pop_back();
    m_activeList.push_back(go);
    return go.Get();
}

void ObjPool::Put(const engine::Ref<engine::GameObject>& go) {
    // A second entry for one object would let Get hand it to two callers.
    if (go == nullptr || Contains(go)) return;
    m_pools.push_back(go);
    auto handedOut = std::find(m_activeList.begin(), m_activeList.end(), go);
    if (handedOut != m_activeList.end()) m_activeList.erase(handedOut);
}

bool ObjPool::Contains(const engine::Ref<engine::GameObject>& go) const {
    return std::find(m_pools.begin(), m_pools.end(), go) != m_pools.end();
}

void ObjPool::ClearActiveList(bool isNeedHide) {
    if (isNeedHide) {
        // A copy: switching off runs hooks that may Put or Get. Destroyed entries are skipped, not fatal.
        for (const engine::Ref<engine::GameObject>& go : std::vector(m_activeList))
            if (engine::GameObject* alive = go.Get()) alive->SetActive(false);
    }
    // Also drops whatever a hook's Get added during the loop.
    m_activeList.clear();
}

}  // namespace zumzum
