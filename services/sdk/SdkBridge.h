#pragma once
// What every bridge does: call its Android class's singleton (asked for anew at each call) by method
// name, and create its host object, the named scene object that receives the SDK's answers.
#include <string_view>

#include "engine/android/AndroidJavaClass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace zumzum {

/// "getInstance" on the class, then the method on that object with the arguments in order.
template <class R = void, class... Args>
R CallSdk(const engine::AndroidJavaClass& bound, std::string_view method, Args&&... args) {
    return engine::Call<R>(bound.CallStatic<engine::AndroidJavaObject>("getInstance"), method,
                           std::forward<Args>(args)...);
}

/// The host object named `name` carrying one T, kept across scene loads and stored in `instance`. A host
/// that is still alive is kept: a second start makes no second object.
template <class T>
T* CreateHost(std::string_view name, engine::Ref<T>& instance) {
    if (instance != nullptr) return instance.Get();
    engine::GameObject* host = engine::GameObject::Create(std::string(name));
    T* component = host->AddComponent<T>();
    engine::Object::DontDestroyOnLoad(host);
    instance = component;
    return component;
}

}  // namespace zumzum
