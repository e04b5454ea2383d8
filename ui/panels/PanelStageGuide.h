#pragma once
// The stage tutorial: darkens the screen around a spotlight, shows a tip beside it and moves one step on
// per tap. The table's last step ends the first-launch mode.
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
    /// Stores the steps and shows the first.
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

  private:
    /// Where a step's spotlight goes, in the panel's space.
    static engine::Vector2 CentreOf(const StageGuideInfo& row);
};

}  // namespace zumzum
