#pragma once
// The hiding twin of the closing transition: the same fade and shrink in real time, but in the frame after
// it landed the object is switched off instead of destroyed, its opacity and input come back, and this
// component alone is removed. The object keeps its shrunken scale; an open transition on it starts over
// when it is switched on again.
#include "foundation/core/AniTransitionBase.h"

namespace zumzum {

class AniTransitionHide : public AniTransitionBase {
  public:
    AniTransitionHide() : AniTransitionBase(0.5f) {}
    AniTransitionHide(const AniTransitionHide& other) = default;

    /// Starts the transition, as AniTransitionClose::Close does.
    void Close(float _CurrValue, float _TargetValue, float _dur);

  protected:
    void OnFinished() override;
};

}  // namespace zumzum
