#pragma once
// The scale members: a value tween from start to end written into an object's local scale.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

template <class Self>
class AniScaleBase : public AniValue<Self, engine::Transform> {
  public:
    static void Create(engine::GameObject* go, float start, float end, float dur, float delay,
                       AniBase::Done callBack = {}, AniBase::Curve curve = nullptr, bool isLoop = false) {
        AniScaleBase::Start(AniBase::TransformOf(go), start, end, dur, delay, std::move(callBack), curve,
                            isLoop);
    }
};

/// One axis of the scale (0: x, 1: y); the two others stay as they were when the tween started.
template <class Self, int Axis>
class AniScaleAxis : public AniScaleBase<Self> {
  public:
    /// The scale components not driven: y and z for the x axis, x and z for the y axis.
    float original0 = 1;
    float original1 = 1;

    void Apply(engine::Transform& on, float value) {
        on.SetLocalScale(Axis == 0 ? engine::Vector3{value, original0, original1}
                                   : engine::Vector3{original0, value, original1});
    }
    void Capture(const engine::Transform& on) {
        original0 = Axis == 0 ? on.localScale().y : on.localScale().x;
        original1 = on.localScale().z;
    }
};

}  // namespace zumzum
