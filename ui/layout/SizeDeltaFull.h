#pragma once
// Widens (Width), heightens (Height) or both (All) its rect to the design canvas plus an offset, at its
// first frame; the other side keeps its size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

enum class SizeDeltaFullType { Width = 0, Height = 1, All = 2 };

class SizeDeltaFull : public engine::Behaviour {
  public:
    SizeDeltaFullType m_type = SizeDeltaFullType::Width;
    engine::Vector2 m_Offset;
    engine::Ref<engine::RectTransform> m_rectTransform;
    /// The size written.
    engine::Vector2 size;

  protected:
    void Start() override;
};

}  // namespace zumzum
