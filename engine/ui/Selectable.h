#pragma once
// Base of the controls a player operates (buttons, toggles): the interactable switch. A control responds
// only while it is interactable, enabled on an active object, and no canvas group above it says otherwise.
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Behaviour {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether the control responds now.
    bool IsInteractable() const;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

  private:
    bool interactable_ = true;
};

}  // namespace engine
