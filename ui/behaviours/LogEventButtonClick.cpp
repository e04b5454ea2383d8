/*
 * Start hooks OnClick into the click list of the button on the same object, and OnClick then
 * builds and sends one event per click.
 */
#include "ui/behaviours/LogEventButtonClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {

void LogEventButtonClick::Start() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    // Without a button on this object nothing is hooked up.
    if (button == nullptr) return;
    button->onClick.push_back(engine::Callback<void()>::bind<&LogEventButtonClick::OnClick>(this));
}

void LogEventButtonClick::OnClick() {
    LogEvent::I().Track(_type).Add("Type", _position).Send(false);
}

}  // namespace zumzum
