/*
 * Both pointer handlers pass their list to Invoke, which runs the live callbacks in list order.
 */
#include "ui/behaviours/OnPointerUpDown.h"

namespace zumzum {

void OnPointerUpDown::OnPointerDown(const engine::PointerEventData&) {
    Invoke(DownEvent);
}

void OnPointerUpDown::OnPointerUp(const engine::PointerEventData&) {
    Invoke(UpEvent);
}

void OnPointerUpDown::Invoke(const std::vector<engine::Callback<void()>>& handlers) {
    // A copy: a handler may change the lists.
    const std::vector<engine::Callback<void()>> calls = handlers;
    // A handler added during the run waits for the next event; one taken off the list meanwhile
    // still runs if its callback is alive.
    for (const engine::Callback<void()>& handler : calls)
        if (handler.IsAlive()) handler();
}

}  // namespace zumzum
