/*
 * Shares the closing run but ends by leaving the object reusable.
 */
#include "foundation/core/AniTransitionHide.h"

#include "engine/core/GameObject.h"

namespace zumzum {

void AniTransitionHide::Close(float _CurrValue, float _TargetValue, float _dur) {
    BeginClosing(_CurrValue, _TargetValue, _dur);
}

void AniTransitionHide::OnFinished() {
    // Switched off first, so the restored opacity is not seen.
    gameObject()->SetActive(false);
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(1);
    RestoreRaycasts();
    Destroy(this);
}

}  // namespace zumzum
