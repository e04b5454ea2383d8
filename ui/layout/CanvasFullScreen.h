#pragma once
// Stretches its rect to the whole design canvas at its first frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

class CanvasFullScreen : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> m_rectTransform;

  protected:
    void Start() override {
        if (engine::RectTransform* rect = m_rectTransform.Get())
            rect->SetSizeDelta({CanvasWidth::width, CanvasWidth::height});
    }
};

}  // namespace zumzum
