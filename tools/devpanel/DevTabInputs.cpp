// Tab 6, inputs: an item into the bag, a stage's layer record, a guide step.
#include "data/player/ChangeType.h"
#include "data/player/Data.h"
#include "foundation/core/MyDebug.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/Commonfun.h"
#include "tools/devpanel/DevAssistantGUI.h"
#include "tools/devpanel/DevCaption.h"
#include "tools/devpanel/OGUIConsole.h"

namespace zumzum {

void DevAssistantGUI::DrawInputs() {
    MyInput(
        [](const std::string& text) {
            const int id = Commonfun::ConvertInt(text);
            // 0 is what a text that is no number converts to: no item has it.
            if (id == 0) {
                OGUIConsole::Print("developer panel: \"" + text + "\" is no equipment id");
                return;
            }
            Data& data = *Data::Instance();
            data.ChangeTypeItem = ChangeType::GM;
            data.AddEquip(id);
            DispathMethod::dispathEvent("PanelEquipEventUpdataEuqip");
        },
        "添加装备");
    MyInput(
        [](const std::string& text) {
            Data& data = *Data::Instance();
            const std::vector<int> numbers = Commonfun::SplitFromList(text, ",");
            if (numbers.size() == 2) data.SetLevelLayer(numbers[0], numbers[1]);
            for (int stage = 0; stage < 100; ++stage)
                if (const int layer = data.GetLevelLayer(stage); layer > 0)
                    MyDebug::LogCyan(dev_caption::Format("关卡 [{0}] --->  挑战层数 [{1}]",
                                                         {std::to_string(stage), std::to_string(layer)}));
            DispathMethod::dispathEvent("PanelEventUpdateBox");
        },
        "设置关卡层级");
    // The home guide pointer belongs to the home screens, which are not built yet.
    MyInput(
        [](const std::string&) { OGUIConsole::Print("developer panel: the home guide is not built yet"); },
        "设置指引");
}

}  // namespace zumzum
