#pragma once
// A background that covers the design canvas by only ever growing, keeping its aspect: at its first frame,
// when the canvas is taller than the rect it takes the canvas height, else when wider the canvas width.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

class BGLimitFull : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> m_rectTransform;
    /// The size written.
    engine::Vector2 size;

  protected:
    void Start() override;
};

}  // namespace zumzum
