/*
 * Shows one scroll kind in a cell. Both SetInit overloads pass through ShowKind for the stored
 * info and the two sprites, then write the owned count themselves; the longer one first turns the
 * cell into a plain, resized display item.
 */
#include "ui/panels/ItemScroll.h"

#include "engine/core/GameObject.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "ui/behaviours/OnButtonScale.h"

namespace zumzum {

ItemScroll* ItemScroll::Create(const engine::Ref<engine::Transform>& parent) {
    return Commonfun::InstanceStamplet<ItemScroll>(kClassName, parent);
}

void ItemScroll::ShowKind(const ScrollInfo& info) {
    // The cell keeps its own copy, so m_info does not depend on how long the caller's info lives.
    m_info = ScrollInfo::Clone(info);
    Commonfun::SetSprite(m_Icon, info.m_Icon);
    Commonfun::SetSprite(m_Bg, info.m_Bg);
}

void ItemScroll::SetInit(const ScrollInfo& info) {
    ShowKind(info);
    Commonfun::SetLabel(m_count, NumberText::IntegerText(info.OwnerCount()));
}

void ItemScroll::SetInit(const ScrollInfo& info, bool isShowNum, engine::Vector2 size) {
    // The press effect sits on the count label's parent, not on the cell's root, so it is reached
    // through the label.
    if (engine::Text* count = m_count.Get())
        if (engine::Transform* parent = count->transform()->parent())
            if (auto* press = parent->gameObject()->GetComponent<OnButtonScale>()) Destroy(press);
    CommonFunction::SetRectTransformScale(gameObject()->GetComponent<engine::RectTransform>(), size);
    ShowKind(info);
    Commonfun::SetLabel(m_count, NumberText::IntegerText(info.OwnerCount()), isShowNum);
}

}  // namespace zumzum
