/*
 * Each press or release starts a scale tween between ends computed from Scale, not from the
 * object's current size, then passes the event to the base class.
 */
#include "ui/behaviours/OnButtonScale.h"

#include "ui/tweens/AniScale.h"

namespace zumzum {

void OnButtonScale::OnPointerDown(const engine::PointerEventData& eventData) {
    // With Scale at 2 the tween runs from 2 to 1.9.
    AniScale::Create(gameObject(), Scale, Scale * kPressed, kSeconds, 0);
    OnPointerUpDown::OnPointerDown(eventData);
}

void OnButtonScale::OnPointerUp(const engine::PointerEventData& eventData) {
    AniScale::Create(gameObject(), Scale * kPressed, Scale, kSeconds, 0);
    OnPointerUpDown::OnPointerUp(eventData);
}

}  // namespace zumzum
