// Tabs 5 and 8: the frame rate and device facts, and whether a rewarded video is ready.
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/PersistentDataPath.h"
#include "services/ads/AdManager.h"
#include "tools/devpanel/DevAssistantGUI.h"
#include "tools/devpanel/DevCaption.h"

namespace zumzum {
using dev_caption::Format;

// The flag and the facts below are read again on each call; nothing is remembered between draws.
void DevAssistantGUI::DrawDevice() {
    const Data& d = *Data::Instance();
    // m_FPS becomes text here, so Format gets a string whatever number type the member has.
    MyLabel(Format(" 游戏帧率 : {0}", std::to_string(m_FPS)));
    MyLabel(" 安卓设备ID : " + Data::DeviceID());
    MyLabel(" 安卓系统版本 : " + std::string(Data::VERSION()));
    MyLabel(" 安卓手机型号 : " + std::string(Data::MODEL()));
    MyLabel(" 文件保持路径 : " + PersistentDataPath::Get());
    // Read once, so the raw number and the clock text of the next row come from the same value:
    // {0} gets the number, {1} what GetTime3 makes of it.
    const int launch = LocalData::LaunchTime();
    MyLabel(Format(" 游戏启动时间点 : {0}  ==> {1}(北京时间)",
                   std::vector<std::string>{std::to_string(launch), Commonfun::GetTime3(launch)}));
    MyLabel(Format(" 游戏天数(早上8点+1天) : {0}", d.GameDay()));
    MyLabel(Format(" 是否是新用户 : {0}", d.isNewUsed()));
    MyLabel(" Orvane设备型号 : " + engine::DeviceInfo::deviceModel());
    MyLabel(" Orvane操作系统 : " + engine::DeviceInfo::operatingSystem());
}

void DevAssistantGUI::DrawAds() {
    MyLabel(Format("AdManager.I.bRewardedVideoOk  ({0})", AdManager::I().bRewardedVideoOk()));
}

}  // namespace zumzum
