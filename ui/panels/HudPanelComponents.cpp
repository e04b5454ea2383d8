#include "ui/panels/HudPanelComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "ui/panels/ItemMonsterShowTips.h"
#include "ui/panels/ItemSkill.h"
#include "ui/panels/ItemSkillTips.h"
#include "ui/panels/PanelGame.h"
#include "ui/panels/PanelLoading.h"
#include "ui/panels/PanelLoadingLevel.h"
#include "ui/panels/PanelPause.h"
#include "ui/panels/PanelQuitTips.h"

namespace zumzum {
namespace {

using engine::ComponentRegistry;
using engine::HandlerRegistry;

// A button handler of the panel, named class name + "." + method name.
template <auto Method, class Panel>
void Handler(const char* method) {
    HandlerRegistry::Register<Method, Panel>(std::string(Panel::kClassName) + "." + method);
}

// The panel's type, with its close button.
template <class Panel>
engine::ComponentTypeBuilder<Panel> Register(ComponentRegistry& registry) {
    Handler<&Panel::Btn_Close, Panel>("Btn_Close");
    return registry.Register<Panel>(std::string(Panel::kClassName));
}

}  // namespace

void RegisterHudPanels() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    Register<PanelLoading>(registry).Field("I_Progress", &PanelLoading::I_Progress);
    Handler<&PanelLoading::Btn_OnClick, PanelLoading>("Btn_OnClick");
    Register<PanelLoadingLevel>(registry).Field("I_Progress", &PanelLoadingLevel::I_Progress);
    Register<PanelGame>(registry)
        .Field("DamageParent", &PanelGame::DamageParent)
        .Field("curBallCount", &PanelGame::curBallCount)
        .Field("btn_pause", &PanelGame::btn_pause);
    Register<PanelPause>(registry)
        .Field("skillParent", &PanelPause::skillParent)
        .Field("tipsParent", &PanelPause::tipsParent)
        .Field("soundImage", &PanelPause::soundImage);
    Handler<&PanelPause::Btn_Home, PanelPause>("Btn_Home");
    Handler<&PanelPause::Btn_Sound, PanelPause>("Btn_Sound");
    Register<PanelQuitTips>(registry);
    Handler<&PanelQuitTips::Btn_Exit, PanelQuitTips>("Btn_Exit");
    Register<ItemSkill>(registry).Field("skillIcon", &ItemSkill::skillIcon);
    Register<ItemSkillTips>(registry)
        .Field("desLabel", &ItemSkillTips::desLabel)
        .Field("titleLabel", &ItemSkillTips::titleLabel)
        .Field("pointer", &ItemSkillTips::pointer)
        .Field("offsetY", &ItemSkillTips::offsetY)
        .Field("intervalX", &ItemSkillTips::intervalX);
    Register<ItemMonsterShowTips>(registry)
        .Field("skelvoPoint", &ItemMonsterShowTips::skelvoPoint)
        .Field("monsterName", &ItemMonsterShowTips::monsterName)
        .Field("monsterDes", &ItemMonsterShowTips::monsterDes);
}

}  // namespace zumzum
