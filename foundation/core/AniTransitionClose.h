#pragma once
// The standard panel-closing transition: fades the panel's canvas group out and scales the panel toward a
// target factor in real time, then destroys the panel's object in the frame after it landed. A closing
// panel takes no more input.
#include "foundation/core/AniTransitionBase.h"

namespace zumzum {

class AniTransitionClose : public AniTransitionBase {
  public:
    AniTransitionClose() : AniTransitionBase(0.5f) {}
    AniTransitionClose(const AniTransitionClose& other) = default;

    /// Starts the transition: opacity from 1 down by 1/_dur per second; scale factor from _CurrValue to
    /// _TargetValue within _dur seconds of real time, on the object's present scale; marked children keep
    /// their size. Without a canvas group on the object the panel only scales.
    void Close(float _CurrValue, float _TargetValue, float _dur);

  protected:
    void OnFinished() override;
};

}  // namespace zumzum
