/*
 * Runs one reel from hidden model to posted choice. SetInit stores the list, builds the icon strip
 * and schedules StartScroll; a tween then drives ShowProgress, which moves the strip and the
 * labels together, and Stop opens the button. The button's interactable flag is the only record of
 * whether the reel may be picked, so Stop, Lock, IsStopped and OnSelectSkill all work through it.
 */
#include "ui/panels/ItemScrollSkill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "SkillConfigInfo.gen.h"
#include "SoundInfo.gen.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/MyDebug.h"
#include "foundation/events/GEM.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/Commonfun.h"
#include "ui/panels/SkillPickTexts.h"

namespace zumzum {

void ItemScrollSkill::SetInit(std::vector<SkillConfigInfo*> skillList, float scrollTime, float delayTime,
                              std::function<void()> onPicked) {
    closePanel = std::move(onPicked);
    // Off before anything else, so a press during the delay or the spin fails the IsStopped test.
    // With an empty list it stays off, as no scroll is scheduled.
    if (btn_select) btn_select->SetInteractable(false);
    skills_ = std::move(skillList);
    if (skills_.empty()) return;
    info = skills_.back();
    scrollTime_ = scrollTime;
    ShowSkill(*skills_.front());
    BuildIcons();
    // ShowProgress computes each position from this resting height rather than from the last
    // frame, so errors do not add up.
    if (skillIconParent) stripStartY_ = skillIconParent->localPosition().y;
    // The game is frozen while the pick is open, so the reel keeps real time.
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(
        DelayFunction::VoidDelegate::bind<&ItemScrollSkill::StartScroll>(this), gameObject(), delayTime);
}

void ItemScrollSkill::BuildIcons() {
    // A reel whose template lacks its icon model still spins its label and can be picked.
    engine::GameObject* model = item_icon.Get();
    auto* rect = model != nullptr ? model->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || !skillIconParent) {
        engine::Log::Error(std::string(kTemplate) +
                           ": item_icon (a node with a RectTransform) or skillIconParent is missing; the "
                           "reel shows no icons");
        return;
    }
    // The copies are made from a hidden model, so each one has to be activated after it is
    // instantiated.
    model->SetActive(false);
    iconHeight_ = rect->sizeDelta().y;
    for (size_t i = 0; i < skills_.size(); ++i) {
        engine::GameObject* icon = engine::GameObject::Instantiate(*model, skillIconParent.Get());
        icon->SetActive(true);
        // Icons stack upwards from the strip's origin: with a height of 100, the third stands at y
        // = 200. Moving the strip down by two heights brings it to where the first stood.
        icon->transform()->SetLocalPosition({0, iconHeight_ * static_cast<float>(i), 0});
        icon->transform()->SetLocalScale({1, 1, 1});
        icon->transform()->SetLocalEulerAngles({0, 0, 0});
        Commonfun::SetSprite(icon->GetComponent<engine::Image>(), skills_[i]->m_Icon);
    }
}

void ItemScrollSkill::StartScroll() {
    const int steps = static_cast<int>(skills_.size()) - 1;
    // A single skill has nowhere to scroll, and a spin time of zero or less leaves nothing to
    // animate, so the reel goes straight to its end state.
    if (steps <= 0 || scrollTime_ <= 0) {
        ShowProgress(1);
        Stop();
        return;
    }
    engine::Tween::Number(this, 0, 1, scrollTime_, [this](float progress) { ShowProgress(progress); })
        .SetUpdate(true)
        .OnComplete([this] {
            // Sets the exact end position and the last skill's text before the button opens,
            // whatever value the last tween update had.
            ShowProgress(1);
            Stop();
        });
}

void ItemScrollSkill::ShowProgress(float progress) {
    const int steps = static_cast<int>(skills_.size()) - 1;
    if (skillIconParent) {
        const engine::Vector3 at = skillIconParent->localPosition();
        skillIconParent->SetLocalPosition(
            {at.x, stripStartY_ - iconHeight_ * static_cast<float>(steps) * progress, at.z});
    }
    // The label moves on by one skill every scrollTime / steps seconds, on the stopping skill at the end.
    const int shown =
        std::clamp(static_cast<int>(std::floor(progress * static_cast<float>(steps))), 0, steps);
    ShowSkill(*skills_[static_cast<size_t>(shown)]);
}

void ItemScrollSkill::ShowSkill(const SkillConfigInfo& skill) {
    if (skillNameLabel) skillNameLabel->SetText(skill.m_Name);
    if (skillDesLabel) skillDesLabel->SetText(skill.m_Description);
}

void ItemScrollSkill::Stop() {
    if (btn_select) btn_select->SetInteractable(true);
}

bool ItemScrollSkill::IsStopped() const {
    return btn_select && btn_select->interactable();
}

void ItemScrollSkill::Lock() {
    if (btn_select) btn_select->SetInteractable(false);
}

void ItemScrollSkill::OnSelectSkill() {
    // Lock makes this test fail for later presses, so one pick is not posted twice.
    if (!IsStopped() || info == nullptr) return;
    Commonfun::PlayAudio(kSelectSound);
    if (closePanel) closePanel();
    Lock();
    MyDebug::Log(std::string(SkillPickTexts::kSkillChosen) + info->m_Name);
    GEM::instance()->OnEvent(GameEventEnum::SelectSkill, info);
}

}  // namespace zumzum
