#include "foundation/core/ObjPool.h"

#include <algorithm>

namespace zumzum {

engine::GameObject* ObjPool::Get() {
    if (m_pools.empty()) return nullptr;
    engine::Ref<engine::GameObject> go = m_pools.back();
    m_pools.pop_back();
    m_activeList.push_back(go);
    return go.Get();
}

void ObjPool::Put(engine::GameObject* go) {
    engine::Ref<engine::GameObject> ref(go);
    if (ref == nullptr || Contains(go)) return;
    m_pools.push_back(ref);
    auto handedOut = std::find(m_activeList.begin(), m_activeList.end(), ref);
    if (handedOut != m_activeList.end()) m_activeList.erase(handedOut);
}

bool ObjPool::Contains(const engine::GameObject* go) const {
    engine::Ref<const engine::GameObject> ref(go);
    return std::find(m_pools.begin(), m_pools.end(), ref) != m_pools.end();
}

void ObjPool::ClearActiveList(bool isNeedHide) {
    if (isNeedHide) {
        // A copy: switching off runs hooks that may Put or Get. Destroyed entries are skipped, not fatal.
        for (const engine::Ref<engine::GameObject>& go : std::vector(m_activeList))
            if (engine::GameObject* alive = go.Get()) alive->SetActive(false);
    }
    m_activeList.clear();
}

}  // namespace zumzum
