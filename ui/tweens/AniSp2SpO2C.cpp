#include "ui/tweens/AniSp2SpO2C.h"

#include "foundation/utils/Commonfun.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

void AniSp2SpO2C::Create(engine::GameObject* go, engine::Transform* target, float dur, float delay,
                         Done callBack, Curve curve, bool isLoop) {
    Start(go, go != nullptr ? ScreenOffset(*go, target) : engine::Vector3{}, dur, delay, std::move(callBack),
          curve, isLoop);
}

engine::Vector3 AniSp2SpO2C::ScreenOffset(const engine::GameObject& go, engine::Transform* target) {
    // Both points are read as on the overlay canvas: its world units are screen pixels, so no camera is
    // involved for the counters the icons fly to.
    const engine::Vector2 to = Commonfun::UIScreenPosOverlay(target);
    const engine::Vector2 from = Commonfun::UIScreenPosOverlay(go.transform());
    return {(to.x - from.x) * CanvasWidth::width, (to.y - from.y) * CanvasWidth::height, 0};
}

}  // namespace zumzum
