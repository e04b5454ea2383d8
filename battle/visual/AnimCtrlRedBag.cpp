// AnimCtrl: the red-bag reward flight.
#include <algorithm>
#include <cmath>

#include "battle/visual/AnimCtrl.h"
#include "battle/visual/SceneAnimTexts.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/TextValue.h"

namespace zumzum {
namespace {

std::string PositionText(engine::Vector3 p) {
    return "(" + StandardText(p.x) + ", " + StandardText(p.y) + ", " + StandardText(p.z) + ")";
}

}  // namespace

// The work runs as a chain: the flight and the growth start together, the end of the flight starts
// the light's turn, and the end of the turn hides the group and runs callback. When the group or
// one of its two children is missing, the method returns before anything is shown and callback is
// not run.
void AnimCtrl::PlayGetRedBagAnim(engine::Vector3 startPos, engine::Callback<void()> callback) {
    engine::Log::Info(std::string(scene_anim_texts::kRedBagCreatedAt) + PositionText(startPos));
    if (redbagAnim == nullptr) return;
    engine::Transform* light = redbagAnim->Find("light");
    auto* bag = dynamic_cast<engine::RectTransform*>(redbagAnim->Find("redbag"));
    if (light == nullptr || bag == nullptr) return;
    redbagAnim->gameObject()->SetActive(true);
    redbagAnim->SetLocalPosition(startPos);
    bag->SetLocalScale({1, 1, 1});
    // A negative ratio means not measured yet. The size has to be read before the shrink below;
    // once the ratio is known, later flights reuse startSize instead of measuring a bag that is
    // already shrunk.
    if (redbagRatio < 0) {
        // Measured against the cell only once one is known: a ratio of 0 or infinity would hide the bag.
        float cell = CellHeight ? CellHeight() : 0;
        startSize = bag->sizeDelta();
        if (cell > 0 && startSize.y > 0) redbagRatio = startSize.y / cell;
    }
    float ratio = redbagRatio > 0 ? redbagRatio : 1;
    light->gameObject()->SetActive(false);
    // Shrinking the size and then scaling by the same ratio ends at the measured size: a bag 200
    // high over a cell of 100 gives ratio 2, starts 100 high and grows back to 200.
    bag->SetSizeDelta(startSize / ratio);

    // Only the horizontal distance sets the time, with kRedBagMinFlight as the floor: a start
    // straight above or below the target has x = 0 and would otherwise arrive at once.
    float seconds = std::max(std::abs(startPos.x) / redbagMoveSpeed, kRedBagMinFlight);
    engine::Tween::Scale(bag, ratio, seconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
    engine::Ref<engine::Transform> group = redbagAnim;
    engine::Ref<engine::Transform> turning(light);
    engine::Tween::LocalMove(redbagAnim.Get(), {0, 0, 0}, seconds)
        .SetUpdate(true)
        .OnComplete([group, turning, callback] {
            engine::Log::Info(scene_anim_texts::kRedBagMoved);
            if (turning == nullptr) return;
            turning->gameObject()->SetActive(true);
            // Each flight turns the light once more from the start.
            turning->SetLocalEulerAngles({0, 0, 0});
            engine::Tween::LocalRotate(turning.Get(), {0, 0, 360}, kRedBagLightTurn)
                .SetUpdate(true)
                .OnComplete([group, callback] {
                    if (group != nullptr) group->gameObject()->SetActive(false);
                    if (callback.IsAlive()) callback();
                });
        });
}

}  // namespace zumzum
