#pragma once
// Searches below a scene object: children in sibling order, inactive ones included, the object itself never
// part of the result. An absent object has nothing below it.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/utils/StampletOps.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace child_search_ops {
std::vector<engine::Transform*> GetChildFormList(const engine::Ref<engine::Transform>& object);
std::vector<engine::Transform*> GetChildFormList1(const engine::Ref<engine::Transform>& object);
engine::Transform* Find(const engine::Ref<engine::Transform>& object, std::string_view name);

template <SceneComponent T>
void CollectInChildren(const engine::Transform& node, std::vector<T*>& found) {
    for (int i = 0; i < node.childCount(); ++i) {
        const engine::Transform* child = node.GetChild(i);
        if (T* own = child->GetComponent<T>()) found.push_back(own);
        CollectInChildren(*child, found);
    }
}
}  // namespace child_search_ops

template <UtilFlavor F>
class ChildSearchOps {
  public:
    /// Every descendant, depth first: each child followed at once by its own descendants.
    static std::vector<engine::Transform*> GetChildFormList(const engine::Ref<engine::Transform>& object) {
        return child_search_ops::GetChildFormList(object);
    }
    /// The direct children.
    static std::vector<engine::Transform*> GetChildFormList1(
        const engine::Ref<engine::Transform>& object) requires(F == UtilFlavor::Commonfun) {
        return child_search_ops::GetChildFormList1(object);
    }
    /// The first descendant, depth first, called exactly `name`; null when none.
    static engine::Transform* Find(const engine::Ref<engine::Transform>& object, std::string_view name) {
        return child_search_ops::Find(object, name);
    }
    /// For each direct child: its T when it has one, followed by the same walk below that child.
    template <SceneComponent T>
    static std::vector<T*> GetComponentsInChildren(const engine::Ref<engine::Transform>& object) {
        std::vector<T*> found;
        if (const engine::Transform* node = object.Get()) child_search_ops::CollectInChildren(*node, found);
        return found;
    }
    /// The same walk as GetComponentsInChildren under a second name.
    template <SceneComponent T>
    static std::vector<T*> GetComponentsInChildren2(const engine::Ref<engine::Transform>& object) requires(
        F == UtilFlavor::CommonFunction) {
        return GetComponentsInChildren<T>(object);
    }
    /// The first T of the GetComponentsInChildren walk; null when none.
    template <SceneComponent T>
    static T* GetComponentInChildren(const engine::Ref<engine::Transform>& object) {
        std::vector<T*> found = GetComponentsInChildren<T>(object);
        return found.empty() ? nullptr : found.front();
    }
    /// The T of each direct child that has one.
    template <SceneComponent T>
    static std::vector<T*> GetComponentsInChildrenDeep1(
        const engine::Ref<engine::Transform>& object) requires(F == UtilFlavor::Commonfun) {
        std::vector<T*> found;
        for (engine::Transform* child : child_search_ops::GetChildFormList1(object))
            if (T* own = child->GetComponent<T>()) found.push_back(own);
        return found;
    }
    /// The T of the first descendant called `name`, depth first, below the nearest of the object and its
    /// ancestors that has such a descendant (null when that one has no T, or no level has a match).
    template <SceneComponent T>
    static T* GetComponentsByName(const engine::Ref<engine::Transform>& object, std::string_view name) {
        for (engine::Transform* level = object.Get(); level != nullptr; level = level->parent())
            if (engine::Transform* match = child_search_ops::Find(level, name))
                return match->GetComponent<T>();
        return nullptr;
    }
};

}  // namespace zumzum
