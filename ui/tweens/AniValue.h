#pragma once
// The members that drive one number of a target (a scale, an alpha, a fill, a scroll position) from a start
// to an end value over a value tween. Self names the property with a static Apply(Target&, float); the
// component sits on the target's object.
#include <type_traits>

#include "engine/core/Transform.h"
#include "ui/tweens/AniBase.h"

namespace zumzum {

template <class Self, class Target>
class AniValue : public AniBase {
  protected:
    /// The target of the property, found on the tween's own object (a member may name its own).
    Target* target() const {
        if constexpr (std::is_same_v<Target, engine::Transform>)
            return transform();
        else
            return GetComponent<Target>();
    }

    static Self* Start(Target* target, float start, float end, float dur, float delay, Done callBack,
                       Curve curve, bool isLoop) {
        Self* tween = AddTo<Self>(target, std::move(callBack));
        if (tween == nullptr) return nullptr;
        tween->Capture(*target);
        tween->PlayValue(DelayFunction::FloatDelegate::bind<&AniValue::MyUpdata>(tween), start, end, dur,
                         delay, curve, isLoop);
        return tween;
    }
    /// What a member records of its target when it starts; nothing by default.
    void Capture(const Target&) {}

  private:
    void MyUpdata(float value) {
        Self* self = static_cast<Self*>(this);
        if (Target* on = self->target()) self->Apply(*on, value);
    }
};

}  // namespace zumzum
