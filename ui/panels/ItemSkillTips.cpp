/*
 * Places a skill tooltip relative to the pressed icon. SetInit converts the icon's world position
 * into the parent's space, clamps x with SideLimit, and then puts the arrow back over the icon.
 */
#include "ui/panels/ItemSkillTips.h"

#include <algorithm>

#include "SkillConfigInfo.gen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

ItemSkillTips* ItemSkillTips::Create(const engine::Ref<engine::Transform>& parent) {
    return Commonfun::InstanceStamplet<ItemSkillTips>(kClassName, parent);
}

// For example, a canvas 1080 wide, a tooltip 600 wide and a gap of 100 give 540 - 300 - 100 = 140,
// so an icon at x = 400 gets a tooltip centred at 140.
float ItemSkillTips::SideLimit() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const float width = rect != nullptr ? rect->rect().width : 0;
    // The canvas width in design units, like the tooltip's own width and its place in the parent.
    return CanvasWidth::width * 0.5f - width * 0.5f - intervalX;
}

void ItemSkillTips::SetInit(const ShowSkillTipsArgs& args) {
    if (args.info != nullptr) {
        if (engine::Text* title = titleLabel.Get()) title->SetText(args.info->m_Name);
        if (engine::Text* des = desLabel.Get()) des->SetText(args.info->m_Description);
    }
    const engine::Vector3 icon{args.showWorldPos.x, args.showWorldPos.y, 0};
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 p = parent != nullptr ? parent->InverseTransformPoint(icon) : icon;
    const float limit = SideLimit();
    float x = p.x;
    if (x < 0) x = std::max(x, -limit);
    if (x > 0) x = std::min(x, limit);
    transform()->SetLocalPosition({x, p.y + offsetY, 0});
    if (engine::Transform* arrow = pointer.Get()) {
        const engine::Vector3 at = arrow->localPosition();
        // This has to follow the move above, because the icon's local x is measured from the
        // tooltip's new position. Only x changes; the arrow keeps its height.
        arrow->SetLocalPosition({transform()->InverseTransformPoint(icon).x, at.y, at.z});
    }
}

void ItemSkillTips::Btn_Close() {
    Commonfun::PlayAudio(kCloseSound);
    Destroy(gameObject());
}

}  // namespace zumzum
