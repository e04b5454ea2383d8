#pragma once
// The tooltip of a pressed skill icon: the skill's name and description above the icon, kept inside the
// screen's width, with its arrow over the icon.
#include <string_view>

#include "battle/BattleEvents.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemSkillTips : public UiPanel<ItemSkillTips> {
  public:
    static constexpr std::string_view kClassName = "ItemSkillTips";

    engine::Ref<engine::Text> desLabel;
    engine::Ref<engine::Text> titleLabel;
    /// The arrow that points at the icon.
    engine::Ref<engine::Transform> pointer;
    /// Height of the tooltip above the icon, in design units.
    float offsetY = 200;
    /// The least gap between the tooltip and a side of the screen, in design units.
    float intervalX = 100;

    /// A new tooltip under parent; null when the template is missing.
    static ItemSkillTips* Create(const engine::Ref<engine::Transform>& parent);
    /// Shows the skill of args over its icon (args.showWorldPos).
    void SetInit(const ShowSkillTipsArgs& args);
    /// Sound 1, then the tooltip goes at once.
    void Btn_Close();

  private:
    /// The greatest |x| of the tooltip's centre in its parent that keeps it on the screen.
    float SideLimit() const;
};

}  // namespace zumzum
