/*
 * Starts the opening run afresh on every enable.
 */
#include "foundation/core/AniTransition.h"

namespace zumzum {

void AniTransition::Open(float _CurrValue, float _TargetValue, float _dur) {
    Begin(_CurrValue, _TargetValue, _dur, Fade::In);
}

void AniTransition::OnEnable() {
    // A fixed base, so a panel left shrunken by hiding reopens at scale 1.
    m_baseScale = {1, 1, 1};
    Open(0.7f, 1, 0.2f);
}

}  // namespace zumzum
