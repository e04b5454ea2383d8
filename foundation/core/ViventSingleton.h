#pragma once
// A scene component that remembers the first T to wake; it never searches and never creates. A second T
// waking while the first lives is reported and left alone.
//
// T names itself with a static member, as for Singleton: static constexpr std::string_view kFullTypeName.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace zumzum {

template <class T>
class ViventSingleton : public engine::Behaviour {
  public:
    /// The first T that woke, null until one has (or once it is destroyed).
    static T* Instance() { return instance.Get(); }

  protected:
    ViventSingleton() = default;
    ViventSingleton(const ViventSingleton& other) : Behaviour(other) {}
    void Awake() override {
        if (instance != nullptr) {
            engine::Log::Error("Get a second instance of this class" + std::string(T::kFullTypeName));
            return;
        }
        instance = static_cast<T*>(this);
    }

  private:
    static inline engine::Ref<T> instance;
};

}  // namespace zumzum
