/*
 * Awake does the wipe and the loading bar at once and leaves InitSDK and Init to the fixed-step
 * timer, so the SDK start comes before the first screen. The wipe comes before both, so the
 * counters InitSDK raises and reports start from the emptied store. LaunchSeams can replace the
 * first screen and supply the SDK start.
 */
#include "startup/LaunchScript.h"

#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/LocalData.h"
#include "data/settings/ConfigDev.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/resources/LaunchRoutineHost.h"
#include "foundation/timers/DelayFunction.h"
#include "services/analytics/LogEvent.h"
#include "services/analytics/LogEventLogin.h"
#include "startup/FirstScreen.h"
#include "startup/LaunchSeams.h"
#include "ui/panels/PanelLoading.h"

namespace zumzum {
namespace {

// No version name of the application is known to this build; the device texts' placeholder stands in.
constexpr std::string_view kVersionName = DataTexts::kUnknownDevice;

// Each property is sent as its own user-set record, under an empty event name.
template <class V>
void SendUserProperty(std::string_view key, V value) {
    LogEvent::I().Track("").Add(key, value).UserSet();
}

void SendStartUpProperties() {
    SendUserProperty("GameVersion", kVersionName);
    // Raised before it is sent, so the current start is included: a stored 4 is reported as 5.
    LocalData::SetOpenNum(LocalData::OpenNum() + 1);
    SendUserProperty("OpenNum", LocalData::OpenNum());
    SendUserProperty("PhoneModel", std::string_view(engine::DeviceInfo::deviceModel()));
    SendUserProperty("OSVersion", std::string_view(engine::DeviceInfo::operatingSystem()));
    SendUserProperty("NowVersion", kVersionName);
}

void SendLoginEvents() {
    Data& data = *Data::Instance();
    // Reads the first-start flag before the next line clears it; in the other order no start would
    // be reported as the first.
    LogEventLogin::Start_Login(LocalData::FirstBegin(), data.isNewUsed());
    LocalData::SetFirstBegin(false);
    // The flag is cleared below, so a second start on the same game day neither sends the daily
    // event nor raises PlayDays.
    if (data.DayFirstBegin()) {
        LogEventLogin::LoginDaily_Firstday(data.GameDay());
        LocalData::SetPlayDays(LocalData::PlayDays() + 1);
        SendUserProperty("PlayDays", LocalData::PlayDays());
    }
    data.SetDayFirstBegin(false);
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
        // Cleared in memory so that another launch object in the same run does not wipe again.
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
    SendStartUpProperties();
    SendLoginEvents();
}

void LaunchScript::Init() {
    if (LaunchSeams::OpenFirstScreen)
        LaunchSeams::OpenFirstScreen();
    else
        FirstScreen::Open();
}

}  // namespace zumzum
