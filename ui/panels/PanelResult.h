#pragma once
// The stage result: shows the stage played, the layers reached, the experience bar and the reward cells,
// and is where the stage's outcome reaches the player's stored state (once, when it opens). Its close
// returns home through the scene-switch bar.
#include <optional>
#include <string_view>

#include "battle/BattleEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelResult : public UiPanel<PanelResult> {
  public:
    static constexpr std::string_view kClassName = "PanelResult";
    static constexpr std::string_view kLevelPrefix = "LEVEL ";
    static constexpr int kOpenSound = 14;
    static constexpr int kLevelUpSound = 13;
    static constexpr float kBlinkAlpha = 0.2f;
    static constexpr float kBlinkSeconds = 0.5f;
    // The experience bar: a level-up fills to the end, then from 0 to the new fraction.
    static constexpr float kFullFillDelay = 0.15f;
    static constexpr float kFullFillSeconds = 1.0f;
    static constexpr float kRefillSeconds = 0.15f;
    static constexpr float kFillSeconds = 0.3f;

    /// The titles of a win and of a loss: the one of the outcome shows.
    engine::Ref<engine::GameObject> winTitle;
    engine::Ref<engine::GameObject> loseTitle;
    /// Always hidden.
    engine::Ref<engine::GameObject> newRecord;
    engine::Ref<engine::Text> LevelLabel;
    engine::Ref<engine::Text> beyondLabel;
    engine::Ref<engine::Image> expProgress;
    engine::Ref<engine::Text> expLevelLabel;
    engine::Ref<engine::Text> layerLabel;
    /// Its cell size sizes the reward cells.
    engine::Ref<engine::GridLayoutGroup> awardParent;
    /// Blinks for the panel's life.
    engine::Ref<engine::Text> tips;

    /// A new panel on the overlay layer; null when the template is missing.
    static PanelResult* Create();
    /// The result panel made last, while it is open and not closing; null otherwise.
    static PanelResult* Open();
    /// Shows the result and grants it (experience, layer record, frontier, drops, win streak) with the
    /// reason LevelWin, then sends the stage's record. Only the first call of a panel does anything.
    void SetInit(const StageResultArgs& args);
    /// The reward cells in the order award lines, equipment, scrolls; grants nothing.
    void CreateResultAwardList(const StageResultArgs& args);
    /// The close button (no sound): the panel goes at once and the scene-switch bar takes the player home.
    void OnCloseClick();
    /// The second step home: the home screen's bars and pages.
    static void PanelMainScrollViewCreate();

    /// Whether the result shown was a pass; nullopt before SetInit.
    std::optional<bool> isPass() const { return m_isPass; }

  private:
    void OnExpBarFull();

    std::optional<bool> m_isPass;
    static inline engine::Ref<PanelResult> s_last;
};

}  // namespace zumzum
