/*
 * Fills an award cell from an AwardInfo; the overload with a size sets the scales and then hands
 * over to the plain one.
 */
#include "ui/panels/ItemAward.h"

#include "foundation/utils/Commonfun.h"

namespace zumzum {

ItemAward* ItemAward::Create(const engine::Ref<engine::Transform>& parent) {
    return Commonfun::InstanceStamplet<ItemAward>(kClassName, parent);
}

void ItemAward::SetInit(const AwardInfo& info) {
    m_info = info;
    Commonfun::SetSprite(m_BgIcom, info.m_BgIcon);
    Commonfun::SetSprite(m_Icon, info.m_Icon);
    Commonfun::SetLabel(m_Count, info.CountDes());
}

void ItemAward::SetInit(const AwardInfo& info, engine::Vector2) {
    // The plain overload does not touch these scales, so they stay with the cell when it is filled
    // again.
    if (engine::Image* bg = m_BgIcom.Get()) bg->transform()->SetLocalScale({kListBgScale, kListBgScale, 1});
    if (engine::Image* icon = m_Icon.Get())
        icon->transform()->SetLocalScale({kListIconScale, kListIconScale, 1});
    SetInit(info);
}

}  // namespace zumzum
