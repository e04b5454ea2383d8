/*
 * Holds the game at time scale 0 from SetInit until OnHide, and both report the pause to analytics
 * with the same level, layer and user flag. In between, icon presses arrive as an event and drive
 * a single tooltip kept in tips. The sound switch treats music and effects as one state read from
 * LocalData, so the toggle and its image both go through AnySoundOn.
 */
#include "ui/panels/PanelPause.h"

#include "battle/board/GameData.h"
#include "battle/skills/SkillSystem.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/events/GEM.h"
#include "services/analytics/LogEvent.h"
#include "ui/panels/ItemSkill.h"
#include "ui/panels/PanelQuitTips.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

namespace {

bool AnySoundOn() {
    return LocalData::isMusic() || LocalData::IsSound();
}

}  // namespace

PanelPause* PanelPause::Create() {
    return Commonfun::InstanceStamplet<PanelPause>(kClassName, LayerControl::Overlay);
}

void PanelPause::SetInit() {
    // Read before the freeze: the other way round 0 would be kept, and closing would leave the
    // game frozen.
    curTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    CreateSkillList(SkillSystem::Instance()->SkillIDs());
    UpdateSoundImage();
    const Data& data = *Data::Instance();
    LogEvent::I().Game_Pause(data.HomeLevelIndex, GameData::CurStageLayer - 1, data.isNewUsed());
}

void PanelPause::CreateSkillList(const std::vector<int>& ids) {
    for (int id : ids)
        if (ItemSkill* icon = ItemSkill::Create(skillParent)) icon->SetInit(SkillConfigInfo::GetInfoById(id));
}

void PanelPause::UpdateSoundImage() {
    if (engine::Image* image = soundImage.Get())
        image->SetSprite(std::string(AnySoundOn() ? kSoundOn : kSoundOff));
}

void PanelPause::OnHide(const std::string& closeType) {
    engine::Time::SetTimeScale(curTimeScale);
    PanelClose();
    const Data& data = *Data::Instance();
    LogEvent::I().Game_Pause_Close(closeType, data.HomeLevelIndex, GameData::CurStageLayer - 1,
                                   data.isNewUsed());
}

void PanelPause::Btn_Close() {
    Commonfun::PlayAudio(kCloseSound);
    OnHide("Back");
}

void PanelPause::Btn_Home() {
    // OnHide sets the found scale back and the quit panel freezes it again. If that panel can't be
    // made, the game runs on at the restored scale.
    OnHide("Home");
    if (PanelQuitTips* quit = PanelQuitTips::Create()) quit->SetInit(curTimeScale);
}

void PanelPause::Btn_Sound() {
    Commonfun::PlayAudio(kCloseSound);
    // A mixed state counts as on: with music on and effects off, the first tap silences both and
    // the second turns both on.
    const bool on = !AnySoundOn();
    LocalData::SetisMusic(on);
    LocalData::SetIsSound(on);
    DispathMethod::dispathEvent(std::string(AudioControl::BGM));
    DispathMethod::dispathEvent(std::string(AudioControl::Sound));
    UpdateSoundImage();
}

void PanelPause::IsShowItemSkillTips(ShowSkillTipsArgs args) {
    if (!args.isShow) {
        if (ItemSkillTips* shown = tips.Get()) Destroy(shown->gameObject());
        return;
    }
    // A press while a tooltip is live refills it instead of adding a second one.
    if (tips == nullptr) tips = ItemSkillTips::Create(tipsParent);
    if (ItemSkillTips* shown = tips.Get()) shown->SetInit(args);
}

// Adding and removing both build the callback here, so the two name the same method and object.
engine::Callback<void(ShowSkillTipsArgs)> PanelPause::TipsHandler() {
    return engine::Callback<void(ShowSkillTipsArgs)>::bind<&PanelPause::IsShowItemSkillTips>(this);
}

void PanelPause::RegistEvent() {
    GEM::instance()->AddEvent(GameEventEnum::IsShowItemSkillTips, TipsHandler());
}

void PanelPause::RemoveEvent() {
    GEM::instance()->RemoveEvent(GameEventEnum::IsShowItemSkillTips, TipsHandler());
}

}  // namespace zumzum
