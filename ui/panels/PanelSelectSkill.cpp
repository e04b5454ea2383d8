/*
 * Serves a series of skill picks as a chain of panels. SetInit freezes the game and rolls the
 * reels, a picked reel calls OnHide, and OnHide gives back the time scale and opens the next panel
 * with the picks left. A re-roll replaces the reels within the same panel. Whether one is still
 * available is not stored separately: it is the active state of btn_reset, so hiding the buttons
 * is what uses it up.
 */
#include "ui/panels/PanelSelectSkill.h"

#include <string>

#include "SkillConfigInfo.gen.h"
#include "SoundInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/skills/SkillSystem.h"
#include "data/player/Data.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/utils/Commonfun.h"
#include "services/ads/Global.h"
#include "ui/items/ItemTips.h"
#include "ui/panels/RefusalTips.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

PanelSelectSkill* PanelSelectSkill::Create() {
    return Commonfun::InstanceStamplet<PanelSelectSkill>(kClassName, LayerControl::Overlay);
}

void PanelSelectSkill::SetInit(int count) {
    Data& data = *Data::Instance();
    const bool first = data.isFristSelectSkill();
    // The stored flag is cleared just below, so the second panel of a player's first series
    // already has the buttons.
    ShowRerollButtons(!first);
    if (first) data.SetisFristSelectSkill(false);
    showCount = count;
    curTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    CreateSelectSkillList();
    // A count of 3 leaves 2 here; the next panel gets 2 and leaves 1, and the last gets 1 and
    // leaves 0, which ends the chain in OnHide.
    --showCount;
    // The list is also empty when skillParent is missing or no reel could be made. The game is
    // frozen by now, so the panel must close itself.
    if (selectList.empty()) {
        // Nothing can be offered now, and nothing will be for the rest of the series.
        engine::Log::Warning("PanelSelectSkill: no skill can be offered; the pick is skipped");
        showCount = 0;
        OnHide();
    }
}

void PanelSelectSkill::CreateSelectSkillList() {
    selectList.clear();
    engine::Transform* parent = skillParent.Get();
    if (parent == nullptr) return;
    // Runs from the last child down, so the indexes still to visit stay valid even if a child
    // leaves the parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        Destroy(parent->GetChild(i)->gameObject());
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    const int length = config ? config->SkillScrollCount : 1;
    const float scrollTime = config ? config->SkillScrollTime : 0;
    const float interval = config ? config->SkillScrollInterval : 0;
    // Each reel is a run of random fillers with its real offer last: a SkillScrollCount of 10
    // gives nine fillers and the stop. Without settings the length is 1, so a reel holds only its
    // stop.
    std::vector<std::vector<SkillConfigInfo*>> reels(selectSkillNum);
    for (std::vector<SkillConfigInfo*>& reel : reels)
        for (int i = 0; i < length - 1; ++i)
            if (SkillConfigInfo* filler = GetRandomSkill()) reel.push_back(filler);
    // The stopping skills differ; fewer reels when fewer skills are offerable.
    const std::vector<SkillConfigInfo*> stops = SkillSystem::Instance()->GetCanRandomSkills(selectSkillNum);
    // There are selectSkillNum reels, so the system must not return more stops than it was asked
    // for.
    for (size_t k = 0; k < stops.size(); ++k) {
        reels[k].push_back(stops[k]);
        ItemScrollSkill* reel =
            Commonfun::InstanceStamplet<ItemScrollSkill>(ItemScrollSkill::kTemplate, parent);
        if (reel == nullptr) continue;
        engine::Ref<PanelSelectSkill> self(this);
        // Each reel gets one interval more than the one before: with 0.2 they receive 0, 0.2 and
        // 0.4.
        reel->SetInit(reels[k], scrollTime, interval * static_cast<float>(k), [self] {
            if (PanelSelectSkill* panel = self.Get()) panel->OnHide();
        });
        selectList.emplace_back(reel);
    }
}

SkillConfigInfo* PanelSelectSkill::GetRandomSkill() {
    const std::vector<SkillConfigInfo*> rows = SkillConfigInfo::GetAllInfo(1);
    return rows.empty() ? nullptr : Commonfun::RandomItemByList(rows);
}

void PanelSelectSkill::OnHide() {
    if (closing_) return;
    closing_ = true;
    for (const engine::Ref<ItemScrollSkill>& reel : selectList)
        if (ItemScrollSkill* alive = reel.Get()) alive->Lock();
    // Must come before the next panel's SetInit, which saves the scale it finds: it would save 0,
    // and the game would stay frozen after the series.
    engine::Time::SetTimeScale(curTimeScale);
    PanelClose();
    if (showCount <= 0) return;
    if (PanelSelectSkill* next = Create()) next->SetInit(showCount);
}

bool PanelSelectSkill::CanReroll() const {
    return !closing_ && btn_reset && btn_reset->activeSelf();
}

void PanelSelectSkill::ShowRerollButtons(bool show) {
    if (btn_reset) btn_reset->SetActive(show);
    if (btn_ad) btn_ad->SetActive(show);
}

void PanelSelectSkill::AgainSelectSkill() {
    Commonfun::PlayAudio(kButtonSound);
    if (!CanReroll()) return;
    Data& data = *Data::Instance();
    if (data.Diamond() < kRerollPrice) {
        ItemTips::Show(RefusalTips::kTooFewDiamonds);
        return;
    }
    data.ChangeTypeDiamond = ChangeType::AgainSelectSkill;
    data.SetDiamond(data.Diamond() - kRerollPrice);
    // The price is paid before the roll, and the buttons go afterwards, so a second tap fails
    // CanReroll and costs nothing.
    CreateSelectSkillList();
    ShowRerollButtons(false);
}

void PanelSelectSkill::AgainVideo() {
    Commonfun::PlayAudio(kButtonSound);
    if (!CanReroll()) return;
    engine::Ref<PanelSelectSkill> self(this);
    Global::ShowRewardedVideo(
        [self](const std::string& result) {
            PanelSelectSkill* panel = self.Get();
            // Asked again because, while the video ran, the player may have re-rolled with
            // diamonds or picked a skill. On "fail" the buttons stay, so another try is possible.
            if (panel == nullptr || !panel->CanReroll()) return;
            if (result == Global::kFail) {
                ItemTips::Show(RefusalTips::kNoVideo);
                return;
            }
            panel->ShowRerollButtons(false);
            panel->CreateSelectSkillList();
        },
        REWARD_PLACE::AdSelectSkill);
}

}  // namespace zumzum
