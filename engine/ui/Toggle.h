#pragma once
// An on/off control: a click flips it. Its check mark graphic is shown only while it is on.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other) = default;

    bool isOn() const { return isOn_; }
    /// Sets the state; the handlers run when it changes.
    void SetIsOn(bool on);
    /// Sets the state without running the handlers.
    void SetIsOnWithoutNotify(bool on);
    /// The check mark: enabled while on, disabled while off; null for none.
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    /// Flips the state when the toggle is interactable.
    void OnPointerClick(const PointerEventData& eventData) override;

    /// Handlers run in order with the new state after each change.
    std::vector<Callback<void(bool)>> onValueChanged;

  protected:
    void RemapReferences(const CloneMap& map) override { map.Remap(graphic_); }

  private:
    void ShowGraphic() const;

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
