#pragma once
// One equipment icon: the item's icon on its quality background, its slot-type badge, its quality level
// and the marks of its display mode.
#include <memory>
#include <string_view>
#include <vector>

#include "EquipInfo.gen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/EquipUIType.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemEquip : public UiPanel<ItemEquip> {
  public:
    static constexpr std::string_view kClassName = "ItemEquip";
    static constexpr std::string_view kFlowLightMaterial = "Oguiliuguang";

    /// The item shown (the item itself, not a copy).
    std::shared_ptr<EquipInfo> m_info;
    EquipUIType m_uiType = EquipUIType::EquipDef;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Image> m_BG;
    engine::Ref<engine::Image> m_TypeBG;
    engine::Ref<engine::Image> m_Type;
    engine::Ref<engine::Image> m_QualityBg;
    engine::Ref<engine::Text> m_Lv;
    engine::Ref<engine::Text> m_QualityLv;
    engine::Ref<engine::GameObject> m_Flag;
    engine::Ref<engine::GameObject> m_CombineFlag;
    engine::Ref<engine::GameObject> m_upgradeFlag;
    engine::Ref<engine::GameObject> m_QualityGo;
    engine::Ref<engine::GameObject> m_ColorSide;
    /// Overlays: [0] not selectable, [1] in the combine bar, [2] worn.
    std::vector<engine::Ref<engine::GameObject>> m_masks;

    /// A new cell under parent; null when the template is missing.
    static ItemEquip* Create(const engine::Ref<engine::Transform>& parent);
    /// The look every mode shares: marks and masks hidden, the item's sprites, level and quality badge.
    /// Nothing without an item.
    void SetInit(std::shared_ptr<EquipInfo> info, EquipUIType uIType);
    /// A cell of a drop or a result list: the shared look, sized to `size`, without level or combine dot.
    void SetGameDrop(std::shared_ptr<EquipInfo> info, engine::Vector2 size);

  private:
    engine::GameObject* LevelObject() const;
};

}  // namespace zumzum
