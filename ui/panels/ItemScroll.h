#pragma once
// One scroll icon: the kind's background and icon, with the owned count or none.
#include <string_view>

#include "ScrollInfo.gen.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemScroll : public UiPanel<ItemScroll> {
  public:
    static constexpr std::string_view kClassName = "ItemScroll";

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Image> m_Bg;
    engine::Ref<engine::Text> m_count;
    ScrollInfo m_info;

    /// A new cell under parent; null when the template is missing.
    static ItemScroll* Create(const engine::Ref<engine::Transform>& parent);
    /// The kind with the player's count of it.
    void SetInit(const ScrollInfo& info);
    /// A cell of a drop or a result list: no press scale, sized to `size`, the count only when isShowNum.
    void SetInit(const ScrollInfo& info, bool isShowNum, engine::Vector2 size);

  private:
    void ShowKind(const ScrollInfo& info);
};

}  // namespace zumzum
