/*
 * Ties the shared closing run to destruction: Close starts it, and landing destroys the whole
 * object.
 */
#include "foundation/core/AniTransitionClose.h"

#include "engine/core/GameObject.h"

namespace zumzum {

void AniTransitionClose::Close(float _CurrValue, float _TargetValue, float _dur) {
    BeginClosing(_CurrValue, _TargetValue, _dur);
}

void AniTransitionClose::OnFinished() {
    Destroy(gameObject());
}

}  // namespace zumzum
