/*
 * Drives a scale factor and an opacity together, frame by frame. Begin sets the state and applies
 * the first factor, Update calls Step until the factor lands, and the Update after that calls
 * OnFinished. BeginClosing puts the closing set-up around Begin. ignore and m_baseScales are read
 * by the same index.
 */
#include "foundation/core/AniTransitionBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/core/AniTransition.h"

namespace zumzum {

void AniTransitionBase::Begin(float current, float target, float duration, Fade fade) {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    fade_ = fade;
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(fade == Fade::In ? 0.0f : 1.0f);
    m_CurrValue = current;
    m_TargetValue = target;
    instant_ = duration <= 0;
    // From 0.7 to 1 in 0.2 s gives speed 1.5 and alphaSpeed 5; a zero duration skips both
    // divisions.
    speed = instant_ ? 0 : std::fabs(target - current) / duration;
    alphaSpeed = instant_ ? 0 : 1 / duration;
    // Markers anywhere below the object, switched off ones too, so a child shown mid-run keeps its size.
    ignore.clear();
    for (IgnoreTransition* marker : gameObject()->GetComponentsInChildren<IgnoreTransition>(true)) {
        if (marker->gameObject() == gameObject()) continue;
        // Records only for an index that has no scale yet, because on a later run the child may
        // still carry a compensated scale.
        if (ignore.size() == m_baseScales.size()) m_baseScales.push_back(marker->transform()->localScale());
        ignore.emplace_back(marker);
    }
    isUp = current < target;
    isUpdate = true;
    running_ = true;
    ApplyFactor();
}

void AniTransitionBase::BeginClosing(float current, float target, float duration) {
    // An opening still under way would fight the close over scale and opacity; the close wins.
    for (AniTransition* opening : gameObject()->GetComponents<AniTransition>())
        opening->isUpdate = false;
    // Read before Begin, which overwrites the scale: a panel caught at 0.8 and closed to 0.7 ends
    // at 0.56.
    m_baseScale = transform()->localScale();
    Begin(current, target, duration, Fade::Out);
    if (canvasGroup == nullptr) return;
    blockedRaycasts_ = canvasGroup->blocksRaycasts();
    canvasGroup->SetBlocksRaycasts(false);
}

void AniTransitionBase::RestoreRaycasts() {
    if (canvasGroup != nullptr) canvasGroup->SetBlocksRaycasts(blockedRaycasts_);
}

void AniTransitionBase::Update() {
    if (!running_) return;
    if (isUpdate) {
        Step(engine::Time::unscaledDeltaTime());
        return;
    }
    // Cleared before the hook, so OnFinished runs once per run and may start a new one.
    running_ = false;
    OnFinished();
}

void AniTransitionBase::Step(float dt) {
    const float towards = fade_ == Fade::In ? 1.0f : -1.0f;
    if (canvasGroup != nullptr)
        canvasGroup->SetAlpha(instant_ ? (towards > 0 ? 1.0f : 0.0f)
                                       : canvasGroup->alpha() + towards * alphaSpeed * dt);
    m_CurrValue =
        instant_ ? m_TargetValue : engine::Mathf::MoveTowards(m_CurrValue, m_TargetValue, speed * dt);
    // MoveTowards stops exactly on the target, so this exact comparison does end the run; the
    // factor decides, not the opacity.
    isUpdate = m_CurrValue != m_TargetValue;
    ApplyFactor();
}

void AniTransitionBase::ApplyFactor() {
    transform()->SetLocalScale(m_baseScale * m_CurrValue);
    // At factor 0 the object is invisible; dividing would only make infinite child scales.
    if (m_CurrValue == 0) return;
    // At factor 0.7 a child recorded at scale 1 gets about 1.43, and the product stays 1.
    for (size_t i = 0; i < ignore.size(); ++i)
        if (IgnoreTransition* marker = ignore[i].Get())
            marker->transform()->SetLocalScale(m_baseScales[i] / m_CurrValue);
}

void AniTransitionBase::RemapReferences(const engine::CloneMap& map) {
    map.Remap(canvasGroup);
    for (engine::Ref<IgnoreTransition>& marker : ignore)
        map.Remap(marker);
}

}  // namespace zumzum
