#pragma once
// Scale pulses started by a call rather than by a component: a piece's or a button's short press pulse, and a
// button that breathes between two scales for as long as it lives.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace zumzum {

class TweenTools {
  public:
    /// The pulse (1.05, 0.9, then 1, 0.05 s each) on the first image on the object or below it, if any.
    static void PlayChessCollisionAnim(engine::Transform* transform);
    /// The same pulse on the transform itself, if it exists.
    static void PlayButtonClickAnim(engine::Transform* transform);
    /// The button at scaleMin at once, then to scaleMax and back in animTime each, linear, without end, in
    /// unscaled time.
    static void TweenButtonScaleAnim(engine::Button* button, float scaleMin, float scaleMax, float animTime);
};

}  // namespace zumzum
