#include "ui/panels/PickPanelTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "ui/panels/ItemScrollSkill.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"

namespace zumzum {

void RegisterPickPanelTypes() {
    using engine::HandlerRegistry;
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Register<PanelSelectSkill>("PanelSelectSkill")
        .Field("skillParent", &PanelSelectSkill::skillParent)
        .Field("btn_reset", &PanelSelectSkill::btn_reset)
        .Field("btn_ad", &PanelSelectSkill::btn_ad);
    HandlerRegistry::Register<&PanelSelectSkill::Btn_Close, PanelSelectSkill>("PanelSelectSkill.Btn_Close");
    HandlerRegistry::Register<&PanelSelectSkill::AgainSelectSkill, PanelSelectSkill>(
        "PanelSelectSkill.AgainSelectSkill");
    HandlerRegistry::Register<&PanelSelectSkill::AgainVideo, PanelSelectSkill>("PanelSelectSkill.AgainVideo");
    registry.Register<ItemScrollSkill>("ItemScrollSkill")
        .Field("item_icon", &ItemScrollSkill::item_icon)
        .Field("skillIconParent", &ItemScrollSkill::skillIconParent)
        .Field("skillNameLabel", &ItemScrollSkill::skillNameLabel)
        .Field("btn_select", &ItemScrollSkill::btn_select);
    HandlerRegistry::Register<&ItemScrollSkill::OnSelectSkill, ItemScrollSkill>(
        "ItemScrollSkill.OnSelectSkill");
    registry.Register<PanelResurgence>("PanelResurgence")
        .Field("countDownLabel", &PanelResurgence::countDownLabel)
        .Field("countDownPro", &PanelResurgence::countDownPro)
        .Field("countDownDes", &PanelResurgence::countDownDes);
    HandlerRegistry::Register<&PanelResurgence::Btn_Close, PanelResurgence>("PanelResurgence.Btn_Close");
    HandlerRegistry::Register<&PanelResurgence::OnVideoResurgenceClick, PanelResurgence>(
        "PanelResurgence.OnVideoResurgenceClick");
    HandlerRegistry::Register<&PanelResurgence::OnDiamondResurgenceClick, PanelResurgence>(
        "PanelResurgence.OnDiamondResurgenceClick");
}

}  // namespace zumzum
