#pragma once
// What the open, close and hide transitions of panels share: a scale factor that runs from a current value
// to a target in real (unscaled) time, so it also plays while the game is paused, a fade of the object's
// canvas group, and children marked with IgnoreTransition that keep their on-screen size meanwhile. The
// subclasses say how a run starts and what happens in the frame after it lands.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/IgnoreTransition.h"

namespace zumzum {

class AniTransitionBase : public engine::Behaviour {
  public:
    /// The present scale factor and the one it runs to.
    float m_CurrValue;
    float m_TargetValue = 1;
    /// The object's scale at factor 1.
    engine::Vector3 m_baseScale{1, 1, 1};
    /// The scale first recorded for the i-th marked child; kept across runs.
    std::vector<engine::Vector3> m_baseScales;
    /// The marked children below the object, collected at the start of each run.
    std::vector<engine::Ref<IgnoreTransition>> ignore;
    /// Factor units and opacity per real second.
    float speed = 0;
    float alphaSpeed = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Whether the factor grows, and whether the run is still going.
    bool isUp = false;
    bool isUpdate = true;

  protected:
    enum class Fade { In, Out };

    explicit AniTransitionBase(float currValue) : m_CurrValue(currValue) {}
    AniTransitionBase(const AniTransitionBase& other) = default;

    /// Starts a run from `current` to `target` within `duration` real seconds, fading the group from fully
    /// hidden (In) or fully shown (Out). A duration not above 0 lands in the first frame.
    void Begin(float current, float target, float duration, Fade fade);
    /// Starts a closing run on the object's present scale: fades out and switches the group's raycasts off,
    /// so the object takes no input while it goes; an open transition still running on it stops.
    void BeginClosing(float current, float target, float duration);
    /// Gives the group back the raycast switch it had before BeginClosing.
    void RestoreRaycasts();
    /// Runs for the frame after the run landed.
    virtual void OnFinished() {}

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void Step(float dt);
    void ApplyFactor();

    bool running_ = false;
    bool blockedRaycasts_ = true;
    bool instant_ = false;
    Fade fade_ = Fade::In;
};

}  // namespace zumzum
