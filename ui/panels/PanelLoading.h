#pragma once
// The launch bar on the loading layer: fills over a fixed span of game time while the game scene starts,
// then goes.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelLoading : public UiPanel<PanelLoading> {
  public:
    static constexpr std::string_view kClassName = "PanelLoading";
    static constexpr float kFillSeconds = 1.2f;
    static constexpr float kEndDelay = 0.5f;
    static constexpr float kGameInitDelay = 0.2f;

    engine::Ref<engine::Image> I_Progress;

    /// A new bar on the loading layer; null when the template is missing.
    static PanelLoading* Create();
    /// Fills the bar from 0 to 1 over kFillSeconds of game time; the bar is destroyed kEndDelay later.
    void SetInit();
    /// The fill, 0 to 1; nothing without the image.
    void Progressing(float value);
    /// Destroys the bar kEndDelay seconds of game time from now.
    void End();
    /// Called kGameInitDelay after SetInit; nothing to do.
    void GameInit() {}
    void Btn_OnClick() {}
};

}  // namespace zumzum
