#include "ui/panels/PanelQuitTips.h"

#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/LogEvent.h"
#include "ui/panels/ItemTopBar.h"
#include "ui/panels/PanelLoadingLevel.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

PanelQuitTips* PanelQuitTips::Create() {
    return Commonfun::InstanceStamplet<PanelQuitTips>(kClassName, LayerControl::Overlay);
}

void PanelQuitTips::SetInit(float timeScale) {
    curTimeScale = timeScale;
    engine::Time::SetTimeScale(0);
}

void PanelQuitTips::Btn_Close() {
    Commonfun::PlayAudio(kCloseSound);
    engine::Time::SetTimeScale(curTimeScale);
    PanelClose();
}

void PanelQuitTips::Btn_Exit() {
    // Going at once still takes the rest of the frame: no second tap may leave the battle twice.
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group != nullptr && !group->blocksRaycasts()) return;
    if (group != nullptr) group->SetBlocksRaycasts(false);
    Commonfun::PlayAudio(kCloseSound);
    engine::Time::SetTimeScale(1);
    const Data& data = *Data::Instance();
    LogEvent::I().Level_Quit(data.HomeLevelIndex, GameData::GetGameDurationTime(),
                             GameData::CurStageLayer - 1, LocalData::WinStreak(), data.isNewUsed());
    // The controller of the battle being left, taken now: the step must not build a new one.
    const engine::Ref<GameCtrl> battle = GameCtrl::Instance();
    if (PanelLoadingLevel* bar = PanelLoadingLevel::Create())
        bar->SetInit({[battle] {
                          if (GameCtrl* ctrl = battle.Get()) ctrl->OnExitGameScene();
                      },
                      &PanelQuitTips::PanelMainScrollViewCreate});
    Destroy(gameObject());
}

void PanelQuitTips::PanelMainScrollViewCreate() {
    if (ItemTopBar* bar = ItemTopBar::Create()) bar->SetInit();
    // The bottom bar and the paged home screen follow once the home screens are built.
}

}  // namespace zumzum
