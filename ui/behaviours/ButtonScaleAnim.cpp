/*
 * Plays a three-step scale sequence on release; the steps run one after another, so the default
 * scaleTime of 0.1 gives 0.3 seconds in all.
 */
#include "ui/behaviours/ButtonScaleAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace zumzum {

void ButtonScaleAnim::OnPointerDown(const engine::PointerEventData&) {}

void ButtonScaleAnim::OnPointerUp(const engine::PointerEventData&) {
    engine::Transform* t = transform();
    engine::Sequence::Create(gameObject())
        .Append(engine::Tween::Scale(t, pressDown, scaleTime))
        .Append(engine::Tween::Scale(t, pressUp, scaleTime))
        .Append(engine::Tween::Scale(t, normal, scaleTime));
}

}  // namespace zumzum
