// Tab 1, switches: player data, the clock and the reward effects.
#include "data/player/ChangeType.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "data/player/NetworkTime.h"
#include "foundation/core/MyDebug.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/CommonFunction.h"
#include "tools/devpanel/DevAssistantGUI.h"
#include "tools/devpanel/DevCaption.h"
#include "tools/devpanel/OGUIConsole.h"
#include "ui/items/ItemFlyDiamond.h"
#include "ui/items/ItemFlyGold.h"
#include "ui/items/ItemFlyPower.h"
#include "ui/items/ItemFlyStone.h"
#include "ui/items/ScrollDiamond.h"
#include "ui/items/ScrollGold.h"

namespace zumzum {
using dev_caption::Format;

namespace {
// Stored first, then rolled on the counters: the count-up only shows a change already made.
template <class CountUp>
void RollIn(int amount) {
    // When no counter can be created the roll is skipped; the sum is stored by then, so nothing is
    // lost.
    if (CountUp* countUp = CountUp::Create()) countUp->SetInit(amount, 0);
}
}  // namespace

// Captions are filled when the tab is drawn, while the actions read Data at the press. A press
// therefore works on the present value, and the new figure shows once this method runs again. The
// captured reference leads to the Data object itself, so the actions do not depend on this call's
// local variables.
void DevAssistantGUI::DrawSwitches() {
    Data& data = *Data::Instance();
    for (int slot = 1; slot <= 6; ++slot) {
        // The slot is joined in first and {0} is left for Format below: slot 3 with 250 scrolls
        // reads 卷轴3 + 100(250).
        const std::string caption = "卷轴" + std::to_string(slot) + " + 100({0})";
        Button(
            [&data, slot] {
                // The tag is set before the amount, so code that looks at it during AddScroll
                // finds GM. The other tagged buttons keep the same order.
                data.ChangeTypeItem = ChangeType::GM;
                data.AddScroll(slot, 100);
                // Sent after the change, so a listener that reads the count gets the new one.
                DispathMethod::dispathEvent("PanelEquipEventUpdataEuqip");
            },
            Format(caption, data.GetScroll(slot)));
    }
    Button(
        [&data] {
            data.ChangeTypeGold = ChangeType::GM;
            data.SetGold(data.Gold() + 1000);
            // The same 1000 as stored above; the two numbers have to be changed together, or the
            // counter is given a different gain.
            RollIn<ScrollGold>(1000);
        },
        "金币+1000(" + data.GoldDes() + ")");
    Button(
        [&data] {
            data.ChangeTypeDiamond = ChangeType::GM;
            data.SetDiamond(data.Diamond() + 1000);
            RollIn<ScrollDiamond>(1000);
        },
        Format("钻石+1000({0})", data.Diamond()));
    Button(
        [&data] {
            data.ChangeTypeStone = ChangeType::GM;
            data.SetStone(data.Stone() + 100);
        },
        "天赋石+100(" + data.StoneDes() + ")");
    Button(
        [&data] {
            data.ChangeTypelv = ChangeType::GM;
            data.Setlv(data.lv() + 1);
        },
        Format("等级+1({0})", data.lv()));
    Button(
        [&data] {
            // Experience shares the tag of the level, ChangeTypelv.
            data.ChangeTypelv = ChangeType::GM;
            data.SetCurrExp(data.CurrExp() + 80);
        },
        Format("等级经验+80({0})", data.CurrExp()));
    // One body serves both directions: the sign of change picks the caption, and the amount is
    // captured by value, so each button keeps its own.
    for (int change : {-10, 10})
        Button(
            [&data, change] {
                data.ChangeTypePower = ChangeType::GM;
                data.SetPower(data.Power() + change);
            },
            Format(change < 0 ? "体力-10({0})" : "体力+10({0})", data.Power()));
    for (int change : {-1, 1})
        Button(
            [&data, change] {
                data.ChangeTypeTalent = ChangeType::GM;
                data.SetTalent(data.Talent() + change);
            },
            Format(change < 0 ? "天赋-1({0})" : "天赋+1({0})", data.Talent()));
    for (int change : {-1, 1})
        Button(
            [&data, change] {
                data.ChangeTypeTalentR = ChangeType::GM;
                data.SetTalentR(data.TalentR() + change);
            },
            Format(change < 0 ? "右侧天赋-1({0})" : "右侧天赋+1({0})", data.TalentR()));
    // Unlike the buttons above, this counter and the two below set no change tag.
    for (int change : {-1, 1})
        Button([&data, change] { data.SetAdsNum(data.AdsNum() + change); },
               Format(change < 0 ? "广告次数-1({0})" : "广告次数+1({0})", data.AdsNum()));
    // Both box buttons carry the same caption; the second raises the index.
    for (int change : {-1, 1})
        Button([&data, change] { data.SetBoxIndex(data.BoxIndex() + change); },
               Format("宝箱开启-1({0})", data.BoxIndex()));
    for (int change : {-1, 1})
        Button([&data, change] { data.SetLevelIndex(data.LevelIndex() + change); },
               Format(change < 0 ? "关卡-1({0})" : "关卡+1({0})", data.LevelIndex()));
    // The remainder by 86400 leaves the seconds within a day and makes the value small enough for
    // int: 90061 becomes 3661, that is one hour, one minute and one second.
    const std::string clock =
        CommonFunction::IntChooseTime(static_cast<int>(NetworkTime::DayNow() % (24 * 3600)));
    // Each shift is in seconds: 60 for a minute, 3600 for an hour. The four captions share the
    // clock text read once above.
    const std::pair<const char*, int> shifts[] = {
        {"时间-Min({0})", -60}, {"时间+Min({0})", 60}, {"时间-1({0})", -3600}, {"时间+1({0})", 3600}};
    for (const auto& [caption, seconds] : shifts)
        Button([seconds] { NetworkTime::SetTestTime(seconds); }, Format(caption, std::string(clock)));
    Button([] { LocalData::SetisfreePower(!LocalData::isfreePower()); },
           std::string("免体力(") + (LocalData::isfreePower() ? "开" : "关") + ")");
    Button([] { OGUIConsole::OpenLogViewer(); }, "开启Log");
    Button(
        [] {
            // Starts the four fly animations only; the action itself sets no amount in Data.
            ItemFlyPower::CreateItemFly(100);
            ItemFlyDiamond::CreateItemFly(100);
            ItemFlyGold::CreateItemFly(100);
            ItemFlyStone::CreateItemFly(100);
        },
        "飞行动画");
    // The box award pop-up and the combine animation belong to the home screens, which are not built yet.
    Button([] { OGUIConsole::Print("developer panel: the box award pop-up is not built yet"); },
           "宝箱奖励动画");
    Button([] { OGUIConsole::Print("developer panel: the combine animation is not built yet"); },
           "装备合成动画");
    Button([] { LocalData::SetisLaucherEntryLevel(!LocalData::isLaucherEntryLevel()); },
           Format("进入关卡标记({0})", LocalData::isLaucherEntryLevel()));
    Button([] { OGUIConsole::Print("developer panel: the unlock celebration is not built yet"); },
           "解锁动画");
}

}  // namespace zumzum
