#pragma once
// The members that move one vector property of a transform (position or euler angles) from m_start to
// m_end over a value tween of 0..1. Self names the property with a static Apply(Transform&, Vector3).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "ui/tweens/AniBase.h"

namespace zumzum {

template <class Self>
class AniVector : public AniBase {
  public:
    engine::Vector3 m_start;
    engine::Vector3 m_end;

  protected:
    static void Start(engine::Transform* target, engine::Vector3 from, engine::Vector3 to, float dur,
                      float delay, Done callBack, Curve curve, bool isLoop) {
        Self* tween = AddTo<Self>(target, std::move(callBack));
        if (tween == nullptr) return;
        tween->m_start = from;
        tween->m_end = to;
        tween->PlayValue(DelayFunction::FloatDelegate::bind<&AniVector::MyUpdata>(tween), 0, 1, dur, delay,
                         curve, isLoop);
    }

  private:
    // Unclamped, so a curve that overshoots 1 overshoots the end.
    void MyUpdata(float value) { Self::Apply(*transform(), m_start + (m_end - m_start) * value); }
};

}  // namespace zumzum
