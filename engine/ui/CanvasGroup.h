#pragma once
// Opacity and input switch shared by a UI object and everything under it.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    /// Opacity of the group, 0 (invisible) to 1 (opaque).
    float alpha() const { return alpha_; }
    /// Stores the opacity clamped to 0..1.
    void SetAlpha(float alpha);
    /// Whether pointer hit tests may land on the group's objects.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
