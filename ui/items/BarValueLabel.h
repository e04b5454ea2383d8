#pragma once
// A value label that sets the width of a bar image: Value (its full width) x Self::Fraction(), at the
// height the image had when the label was created.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/ValueLabel.h"

namespace zumzum {

template <class Self>
class BarValueLabel : public ValueLabel<Self> {
  public:
    float Value = 100;
    engine::Ref<engine::Image> m_Value;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Vector2 size;

    void FirstDraw() {
        if (engine::Image* bar = m_Value.Get()) {
            m_rectTransform = bar->template GetComponent<engine::RectTransform>();
            if (m_rectTransform != nullptr) size = m_rectTransform->sizeDelta();
        }
        Draw();
    }
    void Draw() {
        engine::RectTransform* rect = m_rectTransform.Get();
        if (rect != nullptr && this->PlayerDataLive()) rect->SetSizeDelta({Value * Self::Fraction(), size.y});
    }
};

}  // namespace zumzum
