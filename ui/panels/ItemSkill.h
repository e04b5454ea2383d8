#pragma once
// A skill icon of the pause panel: holding it down shows the skill's tooltip, releasing hides it (through
// the battle bus, which the pause panel hears).
#include <string_view>

#include "SkillConfigInfo.gen.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemSkill : public UiPanel<ItemSkill>,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
  public:
    static constexpr std::string_view kClassName = "ItemSkill";

    engine::Ref<engine::Image> skillIcon;
    /// The skill shown; owned by its table.
    const SkillConfigInfo* info = nullptr;

    /// A new icon under parent; null when the template is missing.
    static ItemSkill* Create(const engine::Ref<engine::Transform>& parent);
    /// Shows the skill's icon.
    void SetInit(const SkillConfigInfo* skill);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

  private:
    void PostTips(bool isShow);
};

}  // namespace zumzum
