#pragma once
// The scene-switch bar on the loading layer: runs its steps on successive frames while it fills, so that
// tearing one screen down and building the next never happens in a single frame. Its ticks are owned by
// its own object on the loading layer, which no step destroys.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelLoadingLevel : public UiPanel<PanelLoadingLevel> {
  public:
    static constexpr std::string_view kClassName = "PanelLoadingLevel";
    /// Ticks per step: a step runs on every third tick.
    static constexpr int kTicksPerStep = 3;
    static constexpr float kTickSeconds = 0.01f;
    static constexpr float kEndDelay = 0.3f;

    using Step = std::function<void()>;

    engine::Ref<engine::Image> I_Progress;
    /// The steps, in order; an empty entry is skipped.
    std::vector<Step> m_fun;
    /// The number of ticks: kTicksPerStep per step.
    int loopTime = 10;

    /// A new bar on the loading layer; null when the template is missing.
    static PanelLoadingLevel* Create();
    /// Runs step k on tick 3k, one tick per frame at most (every kTickSeconds of game time, the first on the
    /// next frame), then ends. Without steps it ends at once.
    void SetInit(std::vector<Step> steps);
    /// Tick i: the fill i / loopTime, and the step i / 3 when i is a multiple of 3.
    void Progressing(int i);
    /// Fills the bar and destroys it kEndDelay seconds of game time later.
    void End();

  private:
    void SetFill(float amount);
};

}  // namespace zumzum
