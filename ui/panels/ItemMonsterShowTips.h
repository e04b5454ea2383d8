#pragma once
// The introduction of a monster kind the first time it shows up in a battle: its name, its description and
// an idle preview of the piece, for a few seconds of game time.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemMonsterShowTips : public UiPanel<ItemMonsterShowTips> {
  public:
    static constexpr std::string_view kClassName = "ItemMonsterShowTips";

    /// Where the preview piece stands.
    engine::Ref<engine::Transform> skelvoPoint;
    engine::Ref<engine::Text> monsterName;
    engine::Ref<engine::Text> monsterDes;

    /// A new tip under parent; null when the template is missing.
    static ItemMonsterShowTips* Create(const engine::Ref<engine::Transform>& parent);
    /// Shows the monster row's name, description and an idle preview that balls pass through (boss mark
    /// on a boss); after the settings' MonsterShowTipsTime of game time the preview goes and the tip closes.
    /// Nothing for an id without a row.
    void SetInit(int monsterId);

  private:
    void End();

    engine::Ref<engine::GameObject> preview_;
};

}  // namespace zumzum
