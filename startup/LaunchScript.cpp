#include "startup/LaunchScript.h"

#include "battle/GameCtrl.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/Commonfun.h"
#include "startup/BattleScene.h"
#include "ui/panels/PanelLoading.h"

namespace zumzum {

LaunchScript* LaunchScript::Create() {
    return engine::GameObject::Create("LaunchScript")->AddComponent<LaunchScript>();
}

void LaunchScript::Awake() {
    _instance = this;
    if (PanelLoading* bar = PanelLoading::Create()) bar->SetInit();
    DelayFunction::Static_RunFunctionForFixed(DelayFunction::VoidDelegate::bind<&LaunchScript::Init>(this),
                                              gameObject(), kFirstScreenSteps);
}

void LaunchScript::Init() {
    GameCtrl* ctrl = GameCtrl::Instance();
    if (ctrl == nullptr) {
        engine::Log::Error("LaunchScript: no battle scene to enter");
        return;
    }
    Data& data = *Data::Instance();
    if (LocalData::isLaucherEntryLevel())
        data.HomeLevelIndex = 1;
    else if (data.HomeLevelIndex <= 0)
        data.HomeLevelIndex = data.LevelIndex();
    BattleScene::EnterStage(*ctrl, data.HomeLevelIndex);
    Commonfun::PlayAudio(kEnterSound);
}

}  // namespace zumzum
