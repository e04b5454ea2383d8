#pragma once
// Base of the service components reached from anywhere: found among the loaded scenes or created on first
// use. Only a created one is kept across scene loads. A newly woken T replaces the stored one.
//
// C++ has no portable full type name, so T names itself with a static member, the name its object gets:
//     static constexpr std::string_view kFullTypeName = "GameCore.BallSystem";
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace zumzum {

template <class T>
concept NamedType = requires {
    { T::kFullTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
class Singleton : public engine::Behaviour {
  public:
    /// The instance: the stored one while alive, else one found in the loaded scenes, else a new object
    /// "(singleton) " + T's full type name kept across scene loads. Never null.
    static T* Instance();
    /// The same as Instance.
    static T* i() { return Instance(); }

  protected:
    Singleton() = default;
    Singleton(const Singleton& other) : Behaviour(other) {}
    /// Stores the waking component; a later one replaces an earlier one silently.
    void Awake() override { _instance = static_cast<T*>(this); }

  private:
    // A handle, not a pointer: static code reaches it across frames and scene loads.
    static inline engine::Ref<T> _instance;
};

template <class T>
T* Singleton<T>::Instance() {
    static_assert(NamedType<T>, "a Singleton type names itself with static kFullTypeName");
    if (T* alive = _instance.Get()) return alive;
    std::vector<T*> found = engine::FindObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() >= 2) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening "
            "the scene might fix it.");
        return _instance.Get();
    }
    if (_instance == nullptr) {
        engine::GameObject* singleton = engine::GameObject::Create();
        _instance = singleton->AddComponent<T>();
        singleton->SetName("(singleton) " + std::string(T::kFullTypeName));
        Object::DontDestroyOnLoad(singleton);
    } else {
        engine::Log::Info("[Singleton] Using instance already created: " + _instance->gameObject()->name());
    }
    return _instance.Get();
}

}  // namespace zumzum
