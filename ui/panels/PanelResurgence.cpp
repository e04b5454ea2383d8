/*
 * Runs a revive offer that ends in one of two ways. Btn_Close, from the button or the last tick,
 * declines and calls onDeclined; Revive, from diamonds or a video answer, sends the resurgence
 * event instead. Both set resolved_, stop the countdown and close the panel, and each button
 * checks resolved_ first.
 */
#include "ui/panels/PanelResurgence.h"

#include <algorithm>

#include "SoundInfo.gen.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GEM.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/Commonfun.h"
#include "services/ads/Global.h"
#include "ui/items/ItemTips.h"
#include "ui/panels/RefusalTips.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {
namespace {

constexpr float kTick = 1;

// Start and stop both build the delegate here, so the stop names the same method and panel as the
// loop that was started.
DelayFunction::VoidDelegate Tick(PanelResurgence* panel) {
    return DelayFunction::VoidDelegate::bind<&PanelResurgence::UpdateCountDownLabel>(panel);
}

}  // namespace

PanelResurgence* PanelResurgence::Create() {
    return Commonfun::InstanceStamplet<PanelResurgence>(kClassName, LayerControl::LayerWindowUI);
}

void PanelResurgence::SetInit() {
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    countDownTime = config ? config->resurgenceCountDownTime : 0;
    if (engine::Image* ring = countDownPro.Get()) {
        ring->SetFillAmount(1);
        // With a setting of 5, the label reads 5 at once and 0 after five ticks, when the offer is
        // declined; the ring's run lasts 6 seconds and is then still one second short of its end.
        engine::Tween::Number(ring, 1, 0, static_cast<float>(countDownTime) + 1,
                              [ring](float fill) { ring->SetFillAmount(fill); });
    }
    UpdateLabel();
    StartCountDown();
}

void PanelResurgence::StartCountDown() {
    DelayFunction::Static_RunFunctionLoop(Tick(this), gameObject(), kTick, kTick);
}

void PanelResurgence::StopCountDown() {
    DelayFunction::Static_RemoveRunFunctionLoop(Tick(this));
}

void PanelResurgence::UpdateCountDownLabel() {
    // Without the settings the offer starts at 0s: the first tick declines it, still reading 0s.
    countDownTime = std::max(0, countDownTime - 1);
    UpdateLabel();
    // Running out takes the same path as the button, its sound included.
    if (countDownTime <= 0) Btn_Close();
}

void PanelResurgence::UpdateLabel() {
    // Works on a copy, so the placeholder is still there for the next tick. Only the first "{0}"
    // is replaced, and a text without one is shown unchanged.
    std::string text = countDownDes;
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(countDownTime));
    if (countDownLabel) countDownLabel->SetText(text);
}

void PanelResurgence::Btn_Close() {
    if (resolved_) return;
    // Set before the rest, so that anything called from here on already finds the offer settled.
    resolved_ = true;
    Commonfun::PlayAudio(kButtonSound);
    StopCountDown();
    PanelClose();
    if (onDeclined) onDeclined();
}

// Asking for a video does not resolve the offer: until the answer comes, diamonds or the countdown
// can still end it. The callback holds a Ref, because the panel may be gone by then.
void PanelResurgence::OnVideoResurgenceClick() {
    if (resolved_) return;
    Commonfun::PlayAudio(kButtonSound);
    Data::Instance()->m_reason = AdReason::Resurgence;
    engine::Ref<PanelResurgence> self(this);
    Global::ShowRewardedVideo(
        [self](const std::string& result) {
            // The countdown keeps running during the request; an answer after the offer ended is late.
            PanelResurgence* panel = self.Get();
            if (panel == nullptr || panel->resolved_) return;
            if (result == Global::kFail)
                ItemTips::Show(RefusalTips::kNoVideo);
            else
                panel->Revive(eResurgenceType::eVideo);
        },
        REWARD_PLACE::AdRevive);
}

void PanelResurgence::OnDiamondResurgenceClick() {
    if (resolved_) return;
    Data& data = *Data::Instance();
    // Exactly 100 is enough and leaves 0; 99 gets the toast.
    if (data.Diamond() < kDiamondPrice) {
        ItemTips::Show(RefusalTips::kTooFewDiamonds);
        return;
    }
    // The reason has to be in place before SetDiamond changes the balance.
    data.ChangeTypeDiamond = ChangeType::Review;
    data.SetDiamond(data.Diamond() - kDiamondPrice);
    Revive(eResurgenceType::eDiamond);
}

void PanelResurgence::Revive(eResurgenceType type) {
    resolved_ = true;
    GEM::instance()->OnEvent(GameEventEnum::resurgence, type);
    StopCountDown();
    PanelClose();
}

}  // namespace zumzum
