#pragma once
// Callback<R(A...)>: a method bound to an object, with identity. Rebuilt from the same method and object it
// is equal and equally hashed, so timer maps and event buses can key on it. It knows whether its target
// lives.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class Signature>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
  public:
    Callback() = default;

    /// Binds a member function to an object; engine objects are checked for liveness at each call.
    template <auto Method, class T>
    static Callback bind(T* target) {
        Callback c;
        c.target_ = target;
        c.tag_ = &Tag<Method, T>::id;
        c.thunk_ = &InvokeMember<Method, T>;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) c.targetId_ = static_cast<const Object*>(target)->GetInstanceID();
            c.tracksObject_ = true;
            c.castTarget_ = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        }
        return c;
    }
    /// Binds a free or static function.
    template <auto Function>
    static Callback bind() {
        Callback c;
        c.tag_ = &Tag<Function, void>::id;
        c.thunk_ = &InvokeFree<Function>;
        return c;
    }
    /// Wraps any callable; each wrapped lambda is a new identity (copies share it). For unkeyed calls.
    template <class F>
    static Callback FromLambda(F function) {
        Callback c;
        c.function_ = std::make_shared<std::function<R(A...)>>(std::move(function));
        c.tag_ = c.function_.get();
        return c;
    }
    /// Same as FromLambda but tied to an owner object: not alive once the owner is freed.
    template <class F>
    static Callback FromLambda(const Object* owner, F function) {
        Callback c = FromLambda(std::move(function));
        if (owner) c.targetId_ = owner->GetInstanceID();
        c.tracksObject_ = true;
        return c;
    }

    /// Calls the target; the caller checks IsAlive first where a dead target is possible.
    R operator()(A... args) const {
        if (function_) return (*function_)(std::forward<A>(args)...);
        return thunk_(target_, std::forward<A>(args)...);
    }

    explicit operator bool() const { return tag_ != nullptr; }
    /// Set, and its target object (when it has one) not yet freed.
    bool IsAlive() const {
        return tag_ != nullptr && (!tracksObject_ || ObjectRegistry::Find(targetId_) != nullptr);
    }
    /// The engine object the callback belongs to (null for free functions and plain targets).
    Object* TargetObject() const { return tracksObject_ ? ObjectRegistry::Find(targetId_) : nullptr; }
    ObjectId TargetId() const { return targetId_; }

    /// The same method bound to another object of the same type (an instanced copy); false when it is not
    /// one.
    bool Retarget(Object* object) {
        void* target = castTarget_ && object ? castTarget_(object) : nullptr;
        if (target == nullptr) return false;
        target_ = target;
        targetId_ = object->GetInstanceID();
        return true;
    }

    bool operator==(const Callback& o) const {
        return tag_ == o.tag_ && target_ == o.target_ && targetId_ == o.targetId_;
    }
    size_t Hash() const {
        size_t h = std::hash<const void*>{}(tag_);
        h ^= std::hash<const void*>{}(target_) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<ObjectId>{}(targetId_) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }

  private:
    // One mutable variable per bound function: its address is the method's identity (never folded).
    template <auto F, class T>
    struct Tag {
        static inline char id = 0;
    };
    template <auto Method, class T>
    static R InvokeMember(void* target, A... args) {
        return (static_cast<T*>(target)->*Method)(std::forward<A>(args)...);
    }
    template <auto Function>
    static R InvokeFree(void*, A... args) {
        return Function(std::forward<A>(args)...);
    }

    void* target_ = nullptr;
    const void* tag_ = nullptr;
    R (*thunk_)(void*, A...) = nullptr;
    std::shared_ptr<std::function<R(A...)>> function_;
    ObjectId targetId_;
    void* (*castTarget_)(Object*) = nullptr;
    bool tracksObject_ = false;
};

}  // namespace engine

template <class R, class... A>
struct std::hash<engine::Callback<R(A...)>> {
    size_t operator()(const engine::Callback<R(A...)>& c) const noexcept { return c.Hash(); }
};
