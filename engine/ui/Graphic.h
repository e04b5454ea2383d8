#pragma once
// Base of everything a canvas draws: the tint, whether pointer hit tests may land on it, and the grey look
// (the renderer draws it desaturated). Graphics are drawn depth-first in sibling order under their canvas.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Whether pointer hit tests consider this graphic; off, a press falls through to what lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Whether the graphic is drawn with the grey material instead of its default look.
    bool grey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }
    /// The object's rectangle; null when the object has a plain Transform (then it is neither drawn nor hit).
    RectTransform* rectTransform() const;

  protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

  private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    bool grey_ = false;
};

}  // namespace engine
