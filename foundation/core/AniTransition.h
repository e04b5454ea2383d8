#pragma once
// The opening transition of a panel: each time its object is switched on, the panel fades in from hidden
// and grows from 0.7 to its full size in 0.2 s of real time, marked children keeping their size.
#include "foundation/core/AniTransitionBase.h"

namespace zumzum {

class AniTransition : public AniTransitionBase {
  public:
    AniTransition() : AniTransitionBase(0.7f) {}
    AniTransition(const AniTransition& other) = default;

    /// Starts the transition: opacity from 0 up by 1/_dur per second; scale factor from _CurrValue to
    /// _TargetValue within _dur seconds of real time, on m_baseScale.
    void Open(float _CurrValue, float _TargetValue, float _dur);

  protected:
    void OnEnable() override;
};

}  // namespace zumzum
