/*
 * Builds scale animations as sequences created on the game object that is scaled. The two pulse
 * calls share one helper and differ in the transform they hand it, while the button loop builds
 * its own sequence.
 */
#include "ui/tweens/TweenTools.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zumzum {

namespace {

constexpr float kPulseStep = 0.05f;

// Takes 0.15 s in all and ends at scale 1, whatever scale the target had before.
void Pulse(engine::Transform* target) {
    engine::Sequence::Create(target->gameObject())
        .Append(engine::Tween::Scale(target, 1.05f, kPulseStep))
        .Append(engine::Tween::Scale(target, 0.9f, kPulseStep))
        .Append(engine::Tween::Scale(target, 1.0f, kPulseStep));
}

}  // namespace

void TweenTools::PlayChessCollisionAnim(engine::Transform* transform) {
    if (transform == nullptr) return;
    if (auto* image = transform->gameObject()->GetComponentInChildren<engine::Image>())
        Pulse(image->transform());
}

void TweenTools::PlayButtonClickAnim(engine::Transform* transform) {
    if (transform != nullptr) Pulse(transform);
}

void TweenTools::TweenButtonScaleAnim(engine::Button* button, float scaleMin, float scaleMax,
                                      float animTime) {
    if (button == nullptr) return;
    engine::Transform* target = button->transform();
    // Each round ends at scaleMin, so starting there lets the first round match the later ones.
    target->SetLocalScale({scaleMin, scaleMin, scaleMin});
    engine::Sequence::Create(button->gameObject())
        .Append(engine::Tween::Scale(target, scaleMax, animTime).SetEase(engine::Ease::Linear))
        .Append(engine::Tween::Scale(target, scaleMin, animTime).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetUpdate(true);
}

}  // namespace zumzum
