#pragma once
// One award icon: the line's background and icon with its "x{0}" count.
#include <string_view>

#include "AwardInfo.gen.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemAward : public UiPanel<ItemAward> {
  public:
    static constexpr std::string_view kClassName = "ItemAward";
    /// The scales of the background and the icon in a result list.
    static constexpr float kListBgScale = 1.0f;
    static constexpr float kListIconScale = 1.3f;

    engine::Ref<engine::Image> m_BgIcom;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Count;
    AwardInfo m_info;

    /// A new cell under parent; null when the template is missing.
    static ItemAward* Create(const engine::Ref<engine::Transform>& parent);
    /// Shows the line: its background, its icon and "x" + its count.
    void SetInit(const AwardInfo& info);
    /// The same at the result list's scales; the size is not used.
    void SetInit(const AwardInfo& info, engine::Vector2 size);
};

}  // namespace zumzum
