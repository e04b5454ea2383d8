#pragma once
// Scene objects made from object templates by resource id (through the resource loader), each facade's
// instance cache, and the reusable item lists filled from templates.
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/utils/NodePlacement.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

/// Component types the template helpers can hand back.
template <class T>
concept SceneComponent = std::derived_from<T, engine::Component>;

// The work behind the facade members below; their comments give the contracts.
namespace stamplet_ops {
engine::GameObject* InstanceStamplet(std::string_view id, const engine::Ref<engine::Transform>& parent,
                                     bool isSale);
/// A new copy of the template, activated and, when parent is present, placed under it with a full reset;
/// null when there is no template.
engine::GameObject* ActivatedCopy(std::string_view id, const engine::Ref<engine::Transform>& parent);
/// Moves item under parent (absent: the top level) with local position 0 and local scale 1.
void ResetItem(engine::Transform& item, const engine::Ref<engine::Transform>& parent);
/// Switches the object off and on again (so its disable and enable hooks run) and makes it the last
/// sibling.
void Refresh(engine::GameObject& go);

/// The first T on go itself or, failing that, on its active descendants, depth first; inactive
/// subtrees are skipped.
template <SceneComponent T>
T* FirstOnActive(const engine::GameObject& go) {
    if (T* own = go.GetComponent<T>()) return own;
    const engine::Transform* node = go.transform();
    for (int i = 0; i < node->childCount(); ++i) {
        const engine::GameObject* child = node->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (T* found = FirstOnActive<T>(*child)) return found;
    }
    return nullptr;
}
}  // namespace stamplet_ops

template <UtilFlavor F>
class StampletOps {
  public:
    /// Each facade's cache of InstanceStampletCache: resource id -> the component handed out for it (null
    /// when there was none). Entries are never removed; a destroyed one is replaced at the next request.
    static inline std::map<std::string, engine::Ref<engine::Component>, std::less<>> InstanceCache;

    /// A new copy of the template `id` (null when none), its active flag as the template has it. With a
    /// parent present it is placed under it at local position 0, rotation 0 and scale 0 when `isSale`, else
    /// 1; without one it keeps the template's own placement at the top level.
    static engine::GameObject* InstanceStamplet(std::string_view id,
                                                const engine::Ref<engine::Transform>& parent, bool isSale) {
        return stamplet_ops::InstanceStamplet(id, parent, isSale);
    }
    /// A new copy of the template, activated and (with a parent present) placed under it with a full reset;
    /// the first T on the copy or its active descendants. Null when there is no template or no such T (the
    /// copy then stays in the scene as made).
    template <SceneComponent T>
    static T* InstanceStamplet(std::string_view id, const engine::Ref<engine::Transform>& parent) {
        engine::GameObject* copy = stamplet_ops::ActivatedCopy(id, parent);
        return copy == nullptr ? nullptr : stamplet_ops::FirstOnActive<T>(*copy);
    }
    /// The cached component of `id` when still present (isCacheStamplet true): switched off and on again and
    /// made the last sibling under its current parent, `parent` unused; std::bad_cast when it is not a T.
    /// Otherwise (isCacheStamplet false) InstanceStamplet<T>, cached under `id` also when null.
    template <SceneComponent T>
    static T* InstanceStampletCache(std::string_view id, const engine::Ref<engine::Transform>& parent,
                                    bool& isCacheStamplet) {
        auto cached = InstanceCache.find(id);
        if (cached != InstanceCache.end()) {
            if (engine::Component* component = cached->second.Get()) {
                isCacheStamplet = true;
                T* typed = dynamic_cast<T*>(component);
                if (typed == nullptr) throw std::bad_cast();
                stamplet_ops::Refresh(*component->gameObject());
                return typed;
            }
        }
        isCacheStamplet = false;
        T* made = InstanceStamplet<T>(id, parent);
        InstanceCache.insert_or_assign(std::string(id), engine::Ref<engine::Component>(made));
        return made;
    }
    /// list[index] when the list reaches that far; otherwise a new InstanceStamplet<T> appended at the end
    /// (also for an index further out, or below 0) and returned.
    template <SceneComponent T>
    static T* GetItem(std::string_view id, const engine::Ref<engine::Transform>& parent, int index,
                      std::vector<engine::Ref<T>>& list) {
        if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[index].Get();
        T* made = InstanceStamplet<T>(id, parent);
        list.emplace_back(made);
        return made;
    }
    /// The first element of list, taken out of it and activated, or a new InstanceStamplet<T> when the list
    /// is empty (not added to it); either way moved under parent at local position 0 and scale 1. The
    /// template must exist and the taken element be present (engine::MissingReference otherwise).
    template <SceneComponent T>
    static T* PushItem(std::string_view id, const engine::Ref<engine::Transform>& parent,
                       std::vector<engine::Ref<T>>& list) {
        engine::Ref<T> item;
        if (list.empty()) {
            item = InstanceStamplet<T>(id, parent);
        } else {
            item = list.front();
            list.erase(list.begin());
            item->gameObject()->SetActive(true);
        }
        stamplet_ops::ResetItem(*item->transform(), parent);
        return item.Get();
    }
};

}  // namespace zumzum
