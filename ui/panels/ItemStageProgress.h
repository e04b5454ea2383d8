#pragma once
// The top bar's stage line: which stage is played and how many of its layers are still to come, read from
// the battle every frame so that it holds from the stage's entry to its end.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zumzum {

class ItemStageProgress : public engine::Behaviour {
  public:
    static constexpr std::string_view kStagePrefix = "Stage ";
    static constexpr std::string_view kLeftSuffix = " left";

    /// "Stage N".
    engine::Ref<engine::Text> stageLabel;
    /// "M left": the layers of the stage's layout not yet spawned.
    engine::Ref<engine::Text> leftLabel;

  protected:
    void Update() override;
};

}  // namespace zumzum
