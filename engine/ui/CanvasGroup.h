#pragma once
// Opacity and input switches shared by a UI object and everything under it. Groups multiply their opacity
// down the hierarchy; any group above an object that blocks no raycasts (or takes no interaction) switches
// that off for the object. Disabled groups do not count.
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
    /// Whether buttons, toggles and other controls of the group respond.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// The product of the opacities of the groups on go and above it.
    static float AlphaInParents(const GameObject& go);
    /// False when a group on go or above it blocks no raycasts.
    static bool BlocksRaycastsInParents(const GameObject& go);
    /// False when a group on go or above it is not interactable.
    static bool InteractableInParents(const GameObject& go);

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
