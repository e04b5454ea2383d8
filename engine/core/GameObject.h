#pragma once
// A node of the scene tree: owns its components (the Transform first) and its child objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
    struct Key {};

  public:
    GameObject(Key, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    /// A new active object under parent (null: a root of the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr) {
        return CreateWith<Transform>(std::move(name), parent);
    }
    /// The same with a Transform subclass (a RectTransform, say) as its transform.
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return Place(MakeDetached(std::move(name), std::make_unique<TTransform>(), &CloneAs<TTransform>),
                     parent);
    }
    /// A deep copy of original and its children and components, under parent (null: a root of the active
    /// scene). Refs inside the copied tree point at the copies. The copy's lifecycle starts once it is whole.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->cloner_ = &CloneAs<T>;
        Attach(std::move(component));
        return raw;
    }
    /// c itself as a T (or derived) when it is one, else null; the type cache answers most cases without
    /// a cast.
    template <class T, class C>
    static T* As(C* c) {
        if (c == nullptr) return nullptr;
        T* first = c->gameObject()->template GetComponent<T>();
        if (first == nullptr) return nullptr;
        if (static_cast<const Component*>(first) == static_cast<const Component*>(c)) return first;
        return dynamic_cast<T*>(c);
    }
    /// The first component of type T (or derived), null when none.
    template <class T>
    T* GetComponent() const {
        // Keyed by the type's own record: no name hashing or comparing on the way (a type with two records
        // only gets two entries, each right).
        const std::type_info* type = &typeid(T);
        for (const CachedType& cached : typeCache_)
            if (cached.type == type) return static_cast<T*>(cached.component);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get())) != nullptr) break;
        typeCache_.push_back({type, const_cast<std::remove_const_t<T>*>(found)});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        // Most objects hold none of the type asked; the cached first answers that without a cast each.
        if (GetComponent<T>() == nullptr) return out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object or the nearest ancestor holding a T.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return activeSelf_; }
    /// Kept up to date on every switch and move, so asking costs no walk up the parents.
    bool activeInHierarchy() const { return activeInTree_; }
    /// Switching on runs Awake/OnEnable on what becomes active; switching off runs OnDisable.
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// An active object by name, or by path from a root ("a/b"); null when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class Transform;
    friend class World;
    friend class Scene;

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(c));
        else
            return std::make_unique<T>();
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }
    static GameObject* MakeDetached(std::string name, std::unique_ptr<Transform> transform,
                                    Component::Cloner cloner);
    static GameObject* Place(GameObject* detached, Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component* component);
    void InvalidateTypeCache() { typeCache_.clear(); }
    /// Recomputes activeInHierarchy here and below, after a switch or a new parent.
    void RefreshActiveInTree();
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInTree_ = true;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    struct CachedType {
        const std::type_info* type;
        Component* component;
    };
    mutable std::vector<CachedType> typeCache_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
