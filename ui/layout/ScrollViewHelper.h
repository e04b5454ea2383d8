#pragma once
// Snaps a scroll view to pages: after a drag ends (and 0.25 s of game time) it glides to the page position
// nearest to where it stands, and it reports each change of the page under the view's position.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

class ScrollViewHelper : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
  public:
    static constexpr float kSettleSeconds = 0.25f;

    float smooting = 5;
    /// Gets each new page.
    DelayFunction::IntDelegate callBack;
    bool isDrag = false;
    engine::Ref<engine::ScrollRect> srect;
    /// The normalised positions of the pages.
    std::vector<float> listPageValue{0};
    float targetPos = 0;
    int cruPage = 0;

    void SetPageValue(std::vector<float> list);
    /// Glides to page `page`; nothing outside the list.
    void ToPage(int page);
    /// Jumps to page `page` at once; nothing outside the list.
    void SetPage(int page);

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool HasPage(int page) const { return page >= 0 && page < static_cast<int>(listPageValue.size()); }
    float Position() const;
    void SetPosition(float position);
    void Settle();
};

}  // namespace zumzum
