#pragma once
// The quit confirmation on the overlay layer, opened from the pause panel with the game still frozen: Stay
// resumes at the time scale the pause found; Leave ends the battle through the two-step scene-switch bar
// and rebuilds the home screen.
#include <string_view>

#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelQuitTips : public UiPanel<PanelQuitTips> {
  public:
    static constexpr std::string_view kClassName = "PanelQuitTips";

    /// The time scale to return to when the player stays.
    float curTimeScale = 1;

    /// A new panel on the overlay layer; null when the template is missing.
    static PanelQuitTips* Create();
    /// Keeps timeScale for Stay and freezes the game.
    void SetInit(float timeScale);
    /// Stay: back to curTimeScale and close.
    void Btn_Close();
    /// Leave: time scale 1, then the bar leaves the battle scene on its first step and builds the home
    /// screen on its second; the panel goes at once.
    void Btn_Exit();
    /// The home screen's rebuild.
    static void PanelMainScrollViewCreate();
};

}  // namespace zumzum
