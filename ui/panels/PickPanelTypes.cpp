/*
 * Ties name strings to the fields and button methods of the skill pick panel, its skill cell and
 * the revive offer. Fields go to the component registry as member pointers, methods to the handler
 * registry as template arguments. Each type is entered first and its handlers straight after.
 */
#include "ui/panels/PickPanelTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "ui/panels/ItemScrollSkill.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/widgets/PanelTypeRegistration.h"

namespace zumzum {

void RegisterPickPanelTypes() {
    using engine::HandlerRegistry;
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    RegisterPanelType<PanelSelectSkill>(registry)
        .Field("skillParent", &PanelSelectSkill::skillParent)
        .Field("btn_reset", &PanelSelectSkill::btn_reset)
        .Field("btn_ad", &PanelSelectSkill::btn_ad);
    // The compiler checks the method but not the string, so renaming the method alone leaves the
    // old name registered.
    RegisterPanelHandler<&PanelSelectSkill::AgainSelectSkill, PanelSelectSkill>("AgainSelectSkill");
    RegisterPanelHandler<&PanelSelectSkill::AgainVideo, PanelSelectSkill>("AgainVideo");
    // The cell skips the panel helpers, so its type name is written out here, and its handler name
    // below carries the class name as a prefix.
    registry.Register<ItemScrollSkill>("ItemScrollSkill")
        .Field("item_icon", &ItemScrollSkill::item_icon)
        .Field("skillIconParent", &ItemScrollSkill::skillIconParent)
        .Field("skillNameLabel", &ItemScrollSkill::skillNameLabel)
        .Field("skillDesLabel", &ItemScrollSkill::skillDesLabel)
        .Field("btn_select", &ItemScrollSkill::btn_select);
    HandlerRegistry::Register<&ItemScrollSkill::OnSelectSkill, ItemScrollSkill>(
        "ItemScrollSkill.OnSelectSkill");
    RegisterPanelType<PanelResurgence>(registry)
        .Field("countDownLabel", &PanelResurgence::countDownLabel)
        .Field("countDownPro", &PanelResurgence::countDownPro)
        .Field("countDownDes", &PanelResurgence::countDownDes);
    RegisterPanelHandler<&PanelResurgence::OnVideoResurgenceClick, PanelResurgence>("OnVideoResurgenceClick");
    RegisterPanelHandler<&PanelResurgence::OnDiamondResurgenceClick, PanelResurgence>(
        "OnDiamondResurgenceClick");
}

}  // namespace zumzum
