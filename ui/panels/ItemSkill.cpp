/*
 * Turns presses on a skill icon into tooltip events. Pointer down and up both go through PostTips,
 * which sends the show flag, the icon's world position and the skill over GEM.
 */
#include "ui/panels/ItemSkill.h"

#include "battle/BattleEvents.h"
#include "foundation/events/GEM.h"

namespace zumzum {

ItemSkill* ItemSkill::Create(const engine::Ref<engine::Transform>& parent) {
    return Commonfun::InstanceStamplet<ItemSkill>(kClassName, parent);
}

void ItemSkill::SetInit(const SkillConfigInfo* skill) {
    info = skill;
    // A null skill is stored too, but the icon then keeps its present sprite.
    if (engine::Image* icon = skillIcon.Get(); icon != nullptr && info != nullptr)
        icon->SetSprite(info->m_Icon);
}

void ItemSkill::OnPointerDown(const engine::PointerEventData&) {
    PostTips(true);
}

void ItemSkill::OnPointerUp(const engine::PointerEventData&) {
    PostTips(false);
}

void ItemSkill::PostTips(bool isShow) {
    const engine::Vector3 at = transform()->position();
    GEM::instance()->OnEvent(GameEventEnum::IsShowItemSkillTips,
                             ShowSkillTipsArgs{isShow, {at.x, at.y}, const_cast<SkillConfigInfo*>(info)});
}

}  // namespace zumzum
