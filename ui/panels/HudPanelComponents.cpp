/*
 * Describes the battle's panels, the loading bars and their small cells to the component registry:
 * for each type, which name stands for which member, and for buttons, which name stands for which
 * method. Run it before building templates that carry these types.
 */
#include "ui/panels/HudPanelComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/panels/ItemMonsterShowTips.h"
#include "ui/panels/ItemSkill.h"
#include "ui/panels/ItemSkillTips.h"
#include "ui/panels/ItemStageProgress.h"
#include "ui/panels/PanelGame.h"
#include "ui/panels/PanelLoading.h"
#include "ui/panels/PanelLoadingLevel.h"
#include "ui/panels/PanelPause.h"
#include "ui/panels/PanelQuitTips.h"
#include "ui/widgets/PanelTypeRegistration.h"

namespace zumzum {
namespace {

using engine::ComponentRegistry;

}  // namespace

void RegisterHudPanels() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    RegisterPanelType<PanelLoading>(registry).Field("I_Progress", &PanelLoading::I_Progress);
    // The method is a template argument, so the compiler checks that it exists; the name beside it
    // is plain text that must match what the templates use.
    RegisterPanelHandler<&PanelLoading::Btn_OnClick, PanelLoading>("Btn_OnClick");
    RegisterPanelType<PanelLoadingLevel>(registry).Field("I_Progress", &PanelLoadingLevel::I_Progress);
    // Field applies to the registration it is chained on, so a new field belongs before the
    // semicolon of its own type. Renaming a member breaks the build here, but a mistyped name in
    // quotes compiles.
    RegisterPanelType<PanelGame>(registry)
        .Field("DamageParent", &PanelGame::DamageParent)
        .Field("curBallCount", &PanelGame::curBallCount)
        .Field("btn_pause", &PanelGame::btn_pause);
    RegisterPanelType<PanelPause>(registry)
        .Field("skillParent", &PanelPause::skillParent)
        .Field("tipsParent", &PanelPause::tipsParent)
        .Field("soundImage", &PanelPause::soundImage);
    RegisterPanelHandler<&PanelPause::Btn_Home, PanelPause>("Btn_Home");
    RegisterPanelHandler<&PanelPause::Btn_Sound, PanelPause>("Btn_Sound");
    // Has no fields to fill in; only its button is bound.
    RegisterPanelType<PanelQuitTips>(registry);
    RegisterPanelHandler<&PanelQuitTips::Btn_Exit, PanelQuitTips>("Btn_Exit");
    // The one type here that goes to the registry directly, with its name spelled out, instead of
    // through RegisterPanelType.
    registry.Register<ItemStageProgress>("ItemStageProgress")
        .Field("stageLabel", &ItemStageProgress::stageLabel)
        .Field("leftLabel", &ItemStageProgress::leftLabel);
    RegisterPanelType<ItemSkill>(registry).Field("skillIcon", &ItemSkill::skillIcon);
    RegisterPanelType<ItemSkillTips>(registry)
        .Field("desLabel", &ItemSkillTips::desLabel)
        .Field("titleLabel", &ItemSkillTips::titleLabel)
        .Field("pointer", &ItemSkillTips::pointer)
        .Field("offsetY", &ItemSkillTips::offsetY)
        .Field("intervalX", &ItemSkillTips::intervalX);
    RegisterPanelType<ItemMonsterShowTips>(registry)
        .Field("skelvoPoint", &ItemMonsterShowTips::skelvoPoint)
        .Field("monsterName", &ItemMonsterShowTips::monsterName)
        .Field("monsterDes", &ItemMonsterShowTips::monsterDes);
}

}  // namespace zumzum
