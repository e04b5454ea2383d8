#pragma once
// The members that move an object's local position by a fixed offset over an increment tween: each pass
// adds offset x its share of the progress, so the shares add up to exactly the offset (a looping tween
// steps back by what it moved at each cycle's end).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "ui/tweens/AniBase.h"

namespace zumzum {

template <class Self>
class AniShift : public AniBase {
  public:
    engine::Vector3 m_offset;

  protected:
    static void Start(engine::GameObject* go, engine::Vector3 offset, float dur, float delay, Done callBack,
                      Curve curve, bool isLoop) {
        Self* tween = AddTo<Self>(TransformOf(go), std::move(callBack));
        if (tween == nullptr) return;
        tween->m_offset = offset;
        tween->PlayDelta(DelayFunction::FloatDelegate::bind<&AniShift::MyUpdata>(tween), dur, delay, curve,
                         isLoop);
    }

  private:
    void MyUpdata(float share) {
        transform()->SetLocalPosition(transform()->localPosition() + m_offset * share);
    }
};

}  // namespace zumzum
