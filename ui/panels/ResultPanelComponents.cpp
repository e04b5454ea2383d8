/*
 * Fills the component registry with the types behind the stage result, the stage tutorial and the
 * reward cells, pairing field name strings with member pointers. One public function fetches the
 * shared registry and passes it by reference to three file-local helpers, for the cells, the
 * result and the tutorial. The helpers keep no state of their own, so a new field is one more link
 * in its type's chain.
 */
#include "ui/panels/ResultPanelComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/panels/ItemAward.h"
#include "ui/panels/ItemEquip.h"
#include "ui/panels/ItemScroll.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelStageGuide.h"
#include "ui/widgets/PanelTypeRegistration.h"

namespace zumzum {
namespace {

using engine::ComponentRegistry;

void RegisterCells(ComponentRegistry& registry) {
    // The strings repeat the members' spelling exactly, odd ones such as m_BgIcom included. The
    // compiler does not compare a string with its member, so correcting one side alone still
    // builds.
    RegisterPanelType<ItemAward>(registry)
        .Field("m_BgIcom", &ItemAward::m_BgIcom)
        .Field("m_Icon", &ItemAward::m_Icon)
        .Field("m_Count", &ItemAward::m_Count);
    // Upper and lower case differ between the cells: the count is m_count here but m_Count in
    // ItemAward, and the background is m_Bg here but m_BG in ItemEquip. A chain copied from one
    // cell to another needs its names checked.
    RegisterPanelType<ItemScroll>(registry)
        .Field("m_Icon", &ItemScroll::m_Icon)
        .Field("m_Bg", &ItemScroll::m_Bg)
        .Field("m_count", &ItemScroll::m_count);
    RegisterPanelType<ItemEquip>(registry)
        .Field("m_Icon", &ItemEquip::m_Icon)
        .Field("m_BG", &ItemEquip::m_BG)
        .Field("m_TypeBG", &ItemEquip::m_TypeBG)
        .Field("m_Type", &ItemEquip::m_Type)
        .Field("m_QualityBg", &ItemEquip::m_QualityBg)
        .Field("m_Lv", &ItemEquip::m_Lv)
        .Field("m_QualityLv", &ItemEquip::m_QualityLv)
        .Field("m_Flag", &ItemEquip::m_Flag)
        .Field("m_CombineFlag", &ItemEquip::m_CombineFlag)
        .Field("m_upgradeFlag", &ItemEquip::m_upgradeFlag)
        .Field("m_QualityGo", &ItemEquip::m_QualityGo)
        .Field("m_ColorSide", &ItemEquip::m_ColorSide)
        .Field("m_masks", &ItemEquip::m_masks);
}

void RegisterResult(ComponentRegistry& registry) {
    RegisterPanelType<PanelResult>(registry)
        .Field("winTitle", &PanelResult::winTitle)
        .Field("loseTitle", &PanelResult::loseTitle)
        .Field("newRecord", &PanelResult::newRecord)
        .Field("LevelLabel", &PanelResult::LevelLabel)
        .Field("beyondLabel", &PanelResult::beyondLabel)
        .Field("expProgress", &PanelResult::expProgress)
        .Field("expLevelLabel", &PanelResult::expLevelLabel)
        .Field("layerLabel", &PanelResult::layerLabel)
        .Field("awardParent", &PanelResult::awardParent)
        .Field("tips", &PanelResult::tips);
    // The close button is the one handler registered in this file.
    RegisterPanelHandler<&PanelResult::OnCloseClick, PanelResult>("OnCloseClick");
}

void RegisterStageGuide(ComponentRegistry& registry) {
    RegisterPanelType<PanelStageGuide>(registry)
        .Field("mask", &PanelStageGuide::mask)
        .Field("tips", &PanelStageGuide::tips)
        .Field("tipsLabel", &PanelStageGuide::tipsLabel)
        .Field("continueLabel", &PanelStageGuide::continueLabel);
}

}  // namespace

void RegisterResultPanels() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    RegisterCells(registry);
    RegisterResult(registry);
    RegisterStageGuide(registry);
}

}  // namespace zumzum
