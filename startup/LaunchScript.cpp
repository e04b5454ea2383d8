#include "startup/LaunchScript.h"

#include "data/player/LocalData.h"
#include "data/settings/ConfigDev.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/LaunchRoutineHost.h"
#include "foundation/timers/DelayFunction.h"
#include "services/analytics/LogEvent.h"
#include "startup/FirstScreen.h"
#include "startup/LaunchSeams.h"
#include "ui/panels/PanelLoading.h"

namespace zumzum {
namespace {
void SendLoginEvent(std::string_view event) {
    if (LaunchSeams::SendLoginEvent)
        LaunchSeams::SendLoginEvent(event);
    else
        LogEvent::I().Track(event).Send(false);
}
}  // namespace

LaunchScript* LaunchScript::Create() {
    return engine::GameObject::Create("LaunchScript")->AddComponent<LaunchScript>();
}

void LaunchScript::Awake() {
    _instance = this;
    LaunchRoutineHost::SetInstance(this);
    // The settings object keeps its value, so a build shipped with the wipe on wipes at every launch.
    if (ConfigDev* dev = ConfigDev::i(); dev != nullptr && dev->IsClear) {
        dev->IsClear = false;
        LocalData::DeleteAll();
    }
    if (PanelLoading* bar = PanelLoading::Create()) bar->SetInit();
    DelayFunction::Static_RunFunctionForFixed(DelayFunction::VoidDelegate::bind<&LaunchScript::InitSDK>(this),
                                              gameObject(), kSdkSteps);
    DelayFunction::Static_RunFunctionForFixed(DelayFunction::VoidDelegate::bind<&LaunchScript::Init>(this),
                                              gameObject(), kFirstScreenSteps);
}

void LaunchScript::InitSDK() {
    if (LaunchSeams::StartSdk) LaunchSeams::StartSdk();
    SendLoginEvent(kStartLogin);
    SendLoginEvent(kLoginDailyFirstday);
}

void LaunchScript::Init() {
    if (LaunchSeams::OpenFirstScreen)
        LaunchSeams::OpenFirstScreen();
    else
        FirstScreen::Open();
}

}  // namespace zumzum
