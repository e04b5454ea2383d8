#pragma once
// What a tween changes: a value of its target read at the start and written at each share of the way.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    virtual bool TargetAlive() const = 0;
    /// Reads the start value.
    virtual void Begin() = 0;
    /// Writes the value at `share` of the way (0 start, 1 end; an overshooting ease goes beyond).
    virtual void Apply(float share) = 0;
};

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color LerpUnclamped(Color a, Color b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

/// From the target's value at the start to a fixed end value.
template <class T, class V>
class ValueTrack final : public TweenTrack {
  public:
    using Getter = V (*)(const T&);
    using Setter = void (*)(T&, V);
    ValueTrack(T* target, V to, Getter get, Setter set) : target_(target), to_(to), get_(get), set_(set) {}

    bool TargetAlive() const override { return target_ != nullptr; }
    void Begin() override { from_ = get_(*target_); }
    void Apply(float share) override { set_(*target_, LerpUnclamped(from_, to_, share)); }

  private:
    Ref<T> target_;
    V from_{};
    V to_;
    Getter get_;
    Setter set_;
};

/// A number from one fixed value to another, handed to a setter; bound to an owner object.
class NumberTrack final : public TweenTrack {
  public:
    NumberTrack(Object* owner, float from, float to, std::function<void(float)> set)
        : owner_(owner), from_(from), to_(to), set_(std::move(set)) {}

    bool TargetAlive() const override { return owner_ != nullptr; }
    void Begin() override {}
    void Apply(float share) override { set_(LerpUnclamped(from_, to_, share)); }

  private:
    Ref<Object> owner_;
    float from_;
    float to_;
    std::function<void(float)> set_;
};

}  // namespace engine
