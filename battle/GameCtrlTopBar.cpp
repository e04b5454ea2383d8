// GameCtrl: the stage background, the top bar with the stage gold, the boss and picked-skill banners, and
// the skill pick the avatar's talent gives at a stage's first turn.
#include <string>

#include "LevelConfigInfo.gen.h"
#include "SkillConfigInfo.gen.h"
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "battle/drops/StageDropManager.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/skills/SkillSystem.h"
#include "battle/visual/NumberTween.h"
#include "data/player/Data.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

namespace {

// Half the canvas's design height: the top edge seen from the canvas's centre.
constexpr float kCanvasHalfHeight = 960;

}  // namespace

void GameCtrl::ShowStageBackground() {
    const int stage = Data::Instance()->HomeLevelIndex;
    const LevelConfigInfo* level = LevelConfigInfo::GetInfoById(stage);
    if (level == nullptr) {
        engine::Log::Error("no level row for stage " + std::to_string(stage) + "; the background stays");
        return;
    }
    Commonfun::SetSprite(sceneImage, level->m_Bg);
}

void GameCtrl::UpdateTopBar(int oldGold) {
    engine::Text* label = gold_text.Get();
    if (label == nullptr) return;
    label->SetText(std::to_string(oldGold));
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    const float seconds = config ? config->goldTweenNumberTime : 0.0f;
    // A count still running from an earlier pick-up or stage would overwrite this one.
    m_goldCount.Kill();
    m_goldCount =
        NumberTween::TweenNumber(label, oldGold, StageDropManager::instance()->totalDropGold, seconds);
    engine::Transform* parent = label->transform()->parent();
    if (parent == nullptr || config == nullptr) return;
    m_goldPulse.Kill();
    parent->SetLocalScale({1, 1, 1});
    const float half = seconds * 0.5f;
    // Unscaled, like the count it goes with.
    m_goldPulse = engine::Sequence::Create(parent->gameObject())
                      .Append(engine::Tween::Scale(parent, config->goldScale, half))
                      .Append(engine::Tween::Scale(parent, 1.0f, half))
                      .SetUpdate(true);
}

void GameCtrl::SafaAreaTopBar() {
    // (safe height / 2) / (safe height / 1920) is the canvas's half height whatever the screen; written out
    // so that a zero-height safe area (no screen) cannot divide by zero.
    if (engine::RectTransform* bar = topbar.Get())
        bar->SetLocalPosition({0, kCanvasHalfHeight - bar->rect().height * 0.5f, 0});
}

void GameCtrl::ShowBanner(engine::GameObject* banner, engine::GameObject* owner) {
    if (banner == nullptr) return;
    banner->SetActive(false);
    banner->SetActive(true);
    engine::Ref<engine::GameObject> shown(banner);
    DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::FromLambda([shown] {
                                                    if (shown != nullptr) shown->SetActive(false);
                                                }),
                                                owner, kBannerSeconds);
}

void GameCtrl::ShowBossTips() {
    ShowBanner(bossShowTips.Get(), gameObject());
}

void GameCtrl::CheckStartSkill() {
    PlayerCtrl* player = PlayerCtrl::Current();
    if (player == nullptr || !player->Player().startSkill) return;
    player->Player().startSkill = false;
    OnGetSkill(1);
}

void GameCtrl::OnSelectSkill(SkillConfigInfo* info) {
    if (info == nullptr) return;
    if (PlayerCtrl* player = PlayerCtrl::Current()) player->PlayGetSkillAnim({});
    SkillSystem::Instance()->AddSkill(info->m_Id);
    if (skillNameLabel) skillNameLabel->SetText(info->m_Name);
    if (skillDesLabel) skillDesLabel->SetText(info->m_Description);
    ShowBanner(SelectSkillTips.Get(), SelectSkillTips.Get());
}

}  // namespace zumzum
