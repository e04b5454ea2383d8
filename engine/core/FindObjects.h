#pragma once
// Searches of the loaded scenes (the active one, then the one kept across loads) by component type.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

/// Every T on objects of the loaded scenes, in tree order; inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : World::Current().scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* found : root->GetComponentsInChildren<T>(includeInactive))
                out.push_back(found);
    return out;
}

/// The first T of FindObjectsOfType, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : World::Current().scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace engine
