#pragma once
// A control that runs its handlers when clicked: pressed and released over it without dragging.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;
    Button(const Button& other) = default;

    /// Runs the click handlers when the button is interactable.
    void OnPointerClick(const PointerEventData& eventData) override;

    /// Handlers run in order on each click; handlers whose object is gone are skipped.
    std::vector<Callback<void()>> onClick;

  protected:
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(onClick);
    }
};

}  // namespace engine
