/*
 * Fills an equipment cell from its item. SetInit hides the marks and masks first, so none linger
 * from an earlier item, then sets sprites, level and quality badge. SetGameDrop builds on it, then
 * sizes the cell. The item is shared with the caller, so one who needs it kept apart passes a
 * clone.
 */
#include "ui/panels/ItemEquip.h"

#include <optional>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

ItemEquip* ItemEquip::Create(const engine::Ref<engine::Transform>& parent) {
    return Commonfun::InstanceStamplet<ItemEquip>(kClassName, parent);
}

engine::GameObject* ItemEquip::LevelObject() const {
    // Turns the level text into its object for the SetActive calls; an empty ref gives null.
    engine::Text* level = m_Lv.Get();
    return level == nullptr ? nullptr : level->gameObject();
}

void ItemEquip::SetInit(std::shared_ptr<EquipInfo> info, EquipUIType uIType) {
    // Leaves the former item and look in place; SetGameDrop still resizes the cell afterwards.
    if (info == nullptr) return;
    m_info = std::move(info);
    m_uiType = uIType;
    Commonfun::SetActive3(false, m_masks);
    Commonfun::SetActive(false, m_Flag, engine::Ref<engine::GameObject>(LevelObject()), m_CombineFlag,
                         m_upgradeFlag);
    EquipInfo& item = *m_info;
    Commonfun::SetSprite(m_BG, item.SpriteBg());
    Commonfun::SetSprite(m_TypeBG, item.TypeBgIcon());
    Commonfun::SetSprite(m_Type, item.SpriteType());
    Commonfun::SetLabel(m_Lv, item.LvDes1());
    // One flag decides the quality label, the badge sprite and the badge object, so they appear
    // and vanish together.
    const bool showQualityLv = item.isShowQualityLv();
    Commonfun::SetLabel(m_QualityLv, NumberText::IntegerText(item.QualityLv()), showQualityLv);
    if (showQualityLv) Commonfun::SetSprite(m_QualityBg, item.LvBgIcon());
    Commonfun::SetActive(showQualityLv, m_QualityGo);
    Commonfun::SetActive(item.ColorSide(), m_ColorSide);
    CommonFunction::SetSprite(m_Icon, item.m_Icon(), true);
    Commonfun::SetImageMat(m_Icon, item.FlowLight(), kFlowLightMaterial, std::nullopt);
}

void ItemEquip::SetGameDrop(std::shared_ptr<EquipInfo> info, engine::Vector2 size) {
    SetInit(std::move(info), EquipUIType::GameDrop);
    CommonFunction::SetRectTransformScale(gameObject()->GetComponent<engine::RectTransform>(), size);
    // Must follow SetInit, which writes the level text after its own hiding step.
    Commonfun::SetActive(false, engine::Ref<engine::GameObject>(LevelObject()), m_CombineFlag);
}

}  // namespace zumzum
