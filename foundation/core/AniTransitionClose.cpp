#include "foundation/core/AniTransitionClose.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/IgnoreTransition.h"

namespace zumzum {

void AniTransitionClose::Close(float _CurrValue, float _TargetValue, float _dur) {
    // A closing panel stops taking input at once.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(false);
    }
    closing_ = true;
    reachedTarget_ = false;
    factor_ = _CurrValue;
    target_ = _TargetValue;
    duration_ = _dur;
    factorSpeed_ = _dur > 0 ? std::fabs(_TargetValue - _CurrValue) / _dur : 0;
    startScale_ = transform()->localScale();
    keptChildren_.clear();
    // Markers anywhere below the panel, switched off ones too, so a child shown mid-close keeps its size.
    for (IgnoreTransition* marker : gameObject()->GetComponentsInChildren<IgnoreTransition>(true)) {
        if (marker->gameObject() == gameObject()) continue;
        keptChildren_.push_back({marker->transform(), marker->transform()->localScale()});
    }
}

void AniTransitionClose::Update() {
    if (!closing_) return;
    if (reachedTarget_) {
        Destroy(gameObject());
        return;
    }
    float dt = engine::Time::unscaledDeltaTime();
    // A zero or negative duration lands at once rather than dividing by zero.
    bool instant = duration_ <= 0;
    if (auto* group = GetComponent<engine::CanvasGroup>())
        group->SetAlpha(instant ? 0 : group->alpha() - dt / duration_);
    factor_ = instant ? target_ : engine::Mathf::MoveTowards(factor_, target_, factorSpeed_ * dt);
    ApplyFactor();
    reachedTarget_ = factor_ == target_;
}

void AniTransitionClose::ApplyFactor() {
    transform()->SetLocalScale(startScale_ * factor_);
    // At factor 0 the panel is invisible; dividing would only make infinite child scales.
    if (factor_ == 0) return;
    for (const KeptChild& child : keptChildren_)
        if (engine::Transform* t = child.transform.Get()) t->SetLocalScale(child.scale / factor_);
}

}  // namespace zumzum
