/*
 * Show makes a toast on the Tips layer, SetInit sets its starting pose and schedules End, and
 * Update moves it until the rise is over. It then stands still until End destroys its object.
 */
#include "ui/items/ItemTips.h"

#include <algorithm>

#include "TipsInfo.gen.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {
namespace {
// The tweening library's default ease: fast start, soft landing.
float OutQuad(float t) {
    return t * (2 - t);
}
}  // namespace

void ItemTips::Show(int index) {
    if (const TipsInfo* row = TipsInfo::GetInfoById(index)) Show(row->m_Tips);
}

void ItemTips::Show(const std::string& des) {
    if (auto* toast = CommonFunction::InstanceStamplet<ItemTips>("ItemTips", LayerControl::Tips))
        toast->SetInit(des);
}

void ItemTips::SetInit(const std::string& des) {
    transform()->SetLocalPosition(kStart);
    transform()->SetLocalScale({kStartScale, kStartScale, kStartScale});
    if (engine::Text* label = m_Des.Get()) label->SetText(des);
    // Zero starts the motion in Update; the field begins at kRiseSeconds, so before this Update
    // returns at once.
    risen_ = 0;
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(
        DelayFunction::VoidDelegate::bind<&ItemTips::End>(this), gameObject(), kLifeSeconds);
}

void ItemTips::Update() {
    if (risen_ >= kRiseSeconds) return;
    risen_ = std::min(kRiseSeconds, risen_ + engine::Time::unscaledDeltaTime());
    // At 0.2 s the time fraction is 0.5 and shape is 0.75, giving y = 300 + 120 = 420 and scale
    // 0.875.
    const float shape = OutQuad(risen_ / kRiseSeconds);
    transform()->SetLocalPosition(kStart + kRise * shape);
    const float scale = kStartScale + (1 - kStartScale) * shape;
    transform()->SetLocalScale({scale, scale, scale});
}

void ItemTips::End() {
    Destroy(gameObject());
}

}  // namespace zumzum
