#pragma once
// Sizes a scroll view's content to the rects it lists: the sum of the widths (Horizontal) or heights
// (Vertical) of those whose objects are active, at its first frame and on SetSize.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

enum class ScrollViewSizeType { Horizontal = 0, Vertical = 1 };

class ScrollViewSize : public engine::Behaviour {
  public:
    ScrollViewSizeType m_type = ScrollViewSizeType::Horizontal;
    std::vector<engine::Ref<engine::RectTransform>> m_sizeList;
    engine::Ref<engine::RectTransform> m_rectTransform;

    void SetSize();

  protected:
    void Start() override { SetSize(); }
};

}  // namespace zumzum
