/*
 * Finds the open panels each frame and answers them by queueing pointer events, which a later
 * engine frame handles. Drive reports whether a panel is still in the way, so the caller knows
 * when it may launch. The seed settles both the reel picked and whether a revive is taken, so
 * these choices do not draw on the random generator.
 */
#include "startup/autoplay/AutoplayPanels.h"

#include "data/player/Data.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/panels/PanelStageGuide.h"

namespace zumzum {

AutoplayPanels::State AutoplayPanels::Drive() {
    bool open = false;
    for (PanelStageGuide* guide : engine::FindObjectsOfType<PanelStageGuide>()) {
        if (guide->gameObject()->IsDestroyRequested() || !guide->gameObject()->activeInHierarchy()) continue;
        open = true;
        DriveTutorial(*guide);
    }
    for (PanelSelectSkill* pick : engine::FindObjectsOfType<PanelSelectSkill>()) {
        // A closing panel has had its answer; skipping it avoids a second tap and a second count
        // in picks_.
        if (pick->IsClosing()) continue;
        open = true;
        DrivePick(*pick);
    }
    for (PanelResurgence* offer : engine::FindObjectsOfType<PanelResurgence>()) {
        if (offer->IsResolved()) continue;
        open = true;
        DriveRevive(*offer);
    }
    if (!open) {
        openFrames_ = 0;
        return State::Idle;
    }
    // Counts frames in a row with some panel open, not frames per panel; one frame without any
    // resets it. With the bound at 3600, the 3601st such frame is Stuck.
    return ++openFrames_ > kStuckFrames ? State::Stuck : State::Busy;
}

void AutoplayPanels::DrivePick(PanelSelectSkill& panel) {
    if (panel.selectList.empty()) return;
    // Each pick of the run takes the reel the seed and the pick's number name.
    const size_t reel = (seed_ + static_cast<uint32_t>(picks_)) % panel.selectList.size();
    ItemScrollSkill* chosen = panel.selectList[reel].Get();
    if (chosen == nullptr || !chosen->IsStopped()) return;
    TapAt(chosen->GetComponent<engine::RectTransform>()->WorldCenter());
    // Counted only when a tap is queued, so waiting for a reel to stop does not change the choice.
    // With seed 5 and three reels, the first pick takes reel 2 and the second reel 0.
    ++picks_;
}

void AutoplayPanels::DriveRevive(PanelResurgence& offer) {
    if (seed_ % 2 == 0) return TapButton(offer, "btn_close");
    if (AdManager::I().bRewardedVideoOk()) return TapButton(offer, "btn_video");
    Data& data = *Data::Instance();
    if (data.Diamond() < PanelResurgence::kDiamondPrice) {
        if (!testStore_) return TapButton(offer, "btn_close");
        data.ChangeTypeDiamond = ChangeType::GM;
        data.SetDiamond(PanelResurgence::kDiamondPrice);
    }
    TapButton(offer, "btn_diamond");
}

void AutoplayPanels::DriveTutorial(PanelStageGuide& guide) {
    TapAt(guide.GetComponent<engine::RectTransform>()->WorldCenter());
}

std::optional<bool> AutoplayPanels::ShownResult() {
    const PanelResult* result = PanelResult::Open();
    return result == nullptr ? std::nullopt : result->isPass();
}

void AutoplayPanels::TapButton(const engine::Component& panel, const char* path) {
    // Without such a button nothing is queued, and the open panel goes on counting towards Stuck.
    if (engine::Transform* button = panel.transform()->Find(path))
        TapAt(button->gameObject()->GetComponent<engine::RectTransform>()->WorldCenter());
}

void AutoplayPanels::TapAt(engine::Vector2 screen) {
    engine::Input::PushPointer(engine::PointerPhase::Down, screen);
    engine::Input::PushPointer(engine::PointerPhase::Up, screen);
}

}  // namespace zumzum
