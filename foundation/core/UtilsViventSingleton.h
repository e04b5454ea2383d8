#pragma once
// Utils::ViventSingleton<T>: a scene component found among the loaded scenes or created on first use (not
// kept across scene loads), initialised once through Init.
//
// T names itself with a static member, as for Singleton: static constexpr std::string_view kFullTypeName.
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace zumzum::Utils {

template <class T>
class ViventSingleton : public engine::Behaviour {
  public:
    /// The same as GetInstance.
    static T* instance() { return GetInstance(); }
    /// The stored instance while it lives; otherwise an active T of the loaded scenes, or a new object named
    /// T's full type name with a T, which becomes the instance.
    static T* GetInstance() {
        std::lock_guard<std::recursive_mutex> hold(s_lock_instance);
        if (T* alive = s_Instance.Get()) return alive;
        T* candidate = engine::FindObjectOfType<T>();
        if (candidate == nullptr)
            candidate = engine::GameObject::Create(std::string(T::kFullTypeName))->AddComponent<T>();
        candidate->InitInstance();
        return s_Instance.Get();
    }
    /// The active object named tname, or a new empty one of that name kept across scene loads.
    static engine::GameObject* FindScenodeOrCreate(const std::string& tname) {
        if (engine::GameObject* found = engine::GameObject::Find(tname)) return found;
        engine::GameObject* created = engine::GameObject::Create(tname);
        Object::DontDestroyOnLoad(created);
        return created;
    }

  protected:
    ViventSingleton() = default;
    ViventSingleton(const ViventSingleton& other) : Behaviour(other) {}
    void Awake() override { InitInstance(); }
    /// Becomes the instance and runs Init, unless a live instance is already stored.
    void InitInstance() {
        if (s_Instance != nullptr) return;
        s_Instance = static_cast<T*>(this);
        Init();
    }
    /// Runs once when this component becomes the instance.
    virtual void Init() {}
    /// Hook for a derived class's release step; the base itself never calls it.
    virtual void OnRelease() {}

  private:
    static inline engine::Ref<T> s_Instance;
    // Recursive like a monitor: Init may reach GetInstance while the first call still holds the lock.
    static inline std::recursive_mutex s_lock_instance;
};

}  // namespace zumzum::Utils
