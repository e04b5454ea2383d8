#pragma once
// The stage tutorial: darkens the screen around a spotlight, shows a tip beside it and moves one step on
// per tap. The table's last step ends the first-launch mode. It waits, unseen and taking the taps, while
// monster introductions cover the board, so that its first tip is not stacked over a card.
#include <string_view>
#include <vector>

#include "StageGuideInfo.gen.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelStageGuide : public UiPanel<PanelStageGuide> {
  public:
    static constexpr std::string_view kClassName = "PanelStageGuide";
    static constexpr int kTapSound = 1;
    static constexpr float kSpotlightStartScale = 3;
    static constexpr float kSpotlightSeconds = 0.5f;
    /// How far above the avatar a step on the avatar centres the spotlight.
    static constexpr float kAvatarLift = 150;
    static constexpr float kBlinkSeconds = 0.5f;
    /// A step of this special type frames the board's glowing orbs (the prop pieces) wherever they are.
    static constexpr int kOnOrbs = 2;
    /// Room around the orbs in the spotlight, in design units.
    static constexpr float kOrbMargin = 60;

    /// The spotlight's rectangle; its size is the step's radius.
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::Transform> tips;
    engine::Ref<engine::Text> tipsLabel;
    engine::Ref<engine::Text> continueLabel;
    /// The next step's index in showList.
    int curGuideID = 0;
    /// The steps of this layer, rows of the tutorial table (owned by it), in table order.
    std::vector<StageGuideInfo*> showList;

    /// A new panel on the overlay layer; null when the template is missing.
    static PanelStageGuide* Create();
    /// Stores the steps and shows the first, once no monster introduction covers the board.
    void SetInit(std::vector<StageGuideInfo*> steps);
    /// Shows the next step; after the last one, or at a step that asks for the aim guide animation, the
    /// panel goes.
    void StartGuide();
    /// The full-screen tap: sound 1, then the next step.
    void Btn_Close();

    /// The table's last step, by row order.
    static bool isLastStep(const StageGuideInfo& row);
    /// The rows of the table's first sheet shown when `layersSpawned` layers have spawned, in table order.
    static std::vector<StageGuideInfo*> StepsAt(int layersSpawned);

  protected:
    void Update() override;

  private:
    /// Where a step's spotlight goes and how large it is, in the panel's space.
    struct Spotlight {
        engine::Vector2 centre;
        engine::Vector2 size;
    };
    static Spotlight SpotlightOf(const StageGuideInfo& row);
    /// The step's tip box kept inside the panel's width: only its height follows the spotlight.
    engine::Vector2 TipsPlace(engine::Vector2 centre) const;
    static bool CardsShowing();
    void ShowPanel(bool shown);

    bool waiting_ = false;
};

}  // namespace zumzum
