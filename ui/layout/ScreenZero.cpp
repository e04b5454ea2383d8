/*
 * Start books Place to run kWaitSteps fixed steps later. Place then copies the world position of
 * LayerControl::Zero and adds the canvas offset.
 */
#include "ui/layout/ScreenZero.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "foundation/timers/DelayFunction.h"
#include "ui/widgets/CanvasWidth.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

void ScreenZero::Start() {
    device_width = engine::Screen::width();
    DelayFunction::Static_RunFunctionForFixed(DelayFunction::VoidDelegate::bind<&ScreenZero::Place>(this),
                                              gameObject(), kWaitSteps);
}

void ScreenZero::Place() {
    const engine::Transform* zero = LayerControl::Zero.Get();
    if (zero == nullptr) return;
    // The world position goes first: the next statement reads the local position this leaves and
    // shifts it, so the reverse order would lose the shift.
    transform()->SetPosition(zero->position());
    transform()->SetLocalPosition(
        transform()->localPosition() +
        engine::Vector3{CanvasWidth::width * Horizontal, CanvasWidth::safeHeight * Vertical, 0});
}

}  // namespace zumzum
