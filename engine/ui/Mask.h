#pragma once
// Clips everything under its object to the object's rectangle; the object's own graphic may be hidden
// while it still clips.
#include "engine/ui/RectClipper.h"

namespace engine {

class Mask : public RectClipper {
  public:
    Mask() = default;
    Mask(const Mask& other) = default;

    /// Whether the object's own graphic is drawn.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
