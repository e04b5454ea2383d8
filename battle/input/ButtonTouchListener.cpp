/*
 * Forwards pointer callbacks to the event bus with the event data unchanged. It keeps no state, so
 * a listener that cares about the order of press, drag and release has to track it.
 */
#include "battle/input/ButtonTouchListener.h"

#include "foundation/events/GEM.h"

namespace zumzum {

void ButtonTouchListener::OnPointerDown(const engine::PointerEventData& eventData) {
    GEM::instance()->OnEvent(GameEventEnum::launchBallDown, eventData);
}

void ButtonTouchListener::OnPointerUp(const engine::PointerEventData& eventData) {
    GEM::instance()->OnEvent(GameEventEnum::launchBallUp, eventData);
}

void ButtonTouchListener::OnDrag(const engine::PointerEventData& eventData) {
    GEM::instance()->OnEvent(GameEventEnum::launchBallMove, eventData);
}

}  // namespace zumzum
