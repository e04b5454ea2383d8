#pragma once
// Ref<T>: a handle to an engine object kept across frames; a freed object's Ref reads as null.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Thrown by Ref::operator-> on a missing object; the frame loop catches and logs it.
class MissingReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->GetInstanceID() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : id_(other.Id()) {}

    /// The object, or null when it was freed or never set.
    T* Get() const {
        Object* o = ObjectRegistry::Find(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const {
        T* o = Get();
        if (o == nullptr) throw MissingReference("missing reference to a destroyed or unset object");
        return o;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    /// Two refs are equal when both are null or both name the same live object.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return (Get() == nullptr && other.Get() == nullptr) || id_ == other.Id();
    }
    bool operator==(const T* object) const { return Get() == object; }
    ObjectId Id() const { return id_; }

  private:
    ObjectId id_;
};

}  // namespace engine
