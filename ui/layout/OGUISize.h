#pragma once
// Keeps a target rect at its own size plus m_xy, every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

class OGUISize : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Vector2 m_xy;

  protected:
    void Update() override {
        engine::RectTransform* target = m_rectTransform.Get();
        const auto* own = GetComponent<engine::RectTransform>();
        if (target != nullptr && own != nullptr) target->SetSizeDelta(own->sizeDelta() + m_xy);
    }
};

}  // namespace zumzum
