#pragma once
// Components live on a GameObject, which owns them. Behaviour adds the enabled flag and the lifecycle hooks.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

/// Old-to-new ids of the objects of one instanced copy, for remapping Refs inside the copy.
class CloneMap {
  public:
    void Add(ObjectId from, ObjectId to) { map_[from] = to; }
    /// Points a Ref at the copy of its target when the target was part of the copied tree.
    template <class T>
    void Remap(Ref<T>& ref) const {
        auto it = map_.find(ref.Id());
        if (it != map_.end()) ref = Ref<T>(static_cast<T*>(ObjectRegistry::Find(it->second)));
    }

    /// Points a callback bound to an object of the copied tree at that object's copy.
    template <class Signature>
    void Remap(Callback<Signature>& callback) const {
        auto it = map_.find(callback.TargetId());
        if (it != map_.end()) callback.Retarget(ObjectRegistry::Find(it->second));
    }
    template <class Signature>
    void Remap(std::vector<Callback<Signature>>& callbacks) const {
        for (auto& callback : callbacks)
            Remap(callback);
    }

  private:
    std::unordered_map<ObjectId, ObjectId> map_;
};

class Component : public Object {
  public:
    Component(const Component&) = delete;
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;
    /// Copy for instancing: fields only; the copy is attached to its new object by the engine.
    Component(const Component& other, int) : Object(other) {}
    /// Called on each component of a fresh copy so Refs into the copied tree point at the copies.
    virtual void RemapReferences(const CloneMap&) {}

  private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
};

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    /// Enabling or disabling an awake behaviour on an active object runs OnEnable / OnDisable.
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this behaviour; it runs at once up to its first wait and dies with the
    /// owner.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other, 0), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A frame hook left as it is here notes so on its first call, and the world calls it no more: most
    // behaviours leave them empty, and each call costs its guard.
    virtual void FixedUpdate() { emptyHooks_ |= kFixedUpdateHook; }
    virtual void Update() { emptyHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { emptyHooks_ |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class World;
    static constexpr unsigned char kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    unsigned char emptyHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyCalled_ = false;
    long awokenFrame_ = 0;
};

}  // namespace engine
