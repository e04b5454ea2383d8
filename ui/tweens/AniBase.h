#pragma once
// Base of the one-shot tween components: a static Create adds a fresh member to the target's object, which
// drives one property through the timer service in scaled game time, then runs the caller's callback and
// removes itself. Destroying the object ends the tween silently. Every Create ends with the same five
// arguments: dur, delay, callBack, curve, isLoop.
#include <string_view>
#include <utility>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

class AniBase : public engine::Behaviour {
  public:
    using Done = DelayFunction::VoidDelegate;
    using Curve = const engine::AnimationCurve*;

    /// The caller's completion call; may be empty.
    Done m_callBack;

    /// The tween's end: the callback when set, then this component goes (its object stays).
    virtual void End();

  protected:
    /// Feeds `from`..`to` over dur seconds to `onValue` (the value tween of the timer service).
    void PlayValue(DelayFunction::FloatDelegate onValue, float from, float to, float dur, float delay,
                   Curve curve, bool isLoop);
    /// Feeds each pass's share of a progress 0..1 over dur seconds to `onShare` (the increment tween).
    void PlayDelta(DelayFunction::FloatDelegate onShare, float dur, float delay, Curve curve, bool isLoop);

    /// Adds a T to `target`'s object with the caller's callback stored; null (and one log line naming T)
    /// without a target.
    template <class T>
    static T* AddTo(const engine::Component* target, Done callBack) {
        if (target == nullptr) {
            LogNoTarget(T::kName);
            return nullptr;
        }
        T* tween = target->gameObject()->AddComponent<T>();
        tween->m_callBack = std::move(callBack);
        return tween;
    }

    /// The object of a tween's target, or null.
    static engine::Transform* TransformOf(engine::GameObject* go) {
        return go != nullptr ? go->transform() : nullptr;
    }

  private:
    static void LogNoTarget(std::string_view tween);
    Done EndCall() { return Done::bind<&AniBase::End>(this); }
};

}  // namespace zumzum
