/*
 * Moves a scroll view towards targetPos in each frame in which isDrag is off. The drag handlers
 * steer that flag: a drag sets it, and Settle, booked at the drag's end, clears it and picks the
 * nearest page position as the target. Update then works out a page index from the position and
 * passes a change to callBack.
 */
#include "ui/layout/ScrollViewHelper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

void ScrollViewHelper::Awake() {
    srect = GetComponent<engine::ScrollRect>();
}

void ScrollViewHelper::SetPageValue(std::vector<float> list) {
    listPageValue = std::move(list);
}

// Changes the target but not cruPage, so Update still finds and reports the pages passed on the
// way.
void ScrollViewHelper::ToPage(int page) {
    if (HasPage(page)) targetPos = listPageValue[static_cast<size_t>(page)];
}

void ScrollViewHelper::SetPage(int page) {
    if (!HasPage(page)) return;
    targetPos = listPageValue[static_cast<size_t>(page)];
    cruPage = page;
    SetPosition(targetPos);
}

void ScrollViewHelper::OnBeginDrag(const engine::PointerEventData&) {
    isDrag = true;
}

void ScrollViewHelper::OnEndDrag(const engine::PointerEventData&) {
    DelayFunction::Static_RunFunctionForSeconds(
        DelayFunction::VoidDelegate::bind<&ScrollViewHelper::Settle>(this), gameObject(), kSettleSeconds);
}

void ScrollViewHelper::Settle() {
    isDrag = false;
    if (!listPageValue.empty()) targetPos = Commonfun::FindNearestValue(listPageValue, Position());
}

void ScrollViewHelper::Update() {
    if (srect == nullptr || listPageValue.empty()) return;
    // Covers a share of the remaining way: with a frame of 0.02 s and smooting 5 that is 0.1 of
    // it, so the glide slows near the target.
    if (!isDrag)
        SetPosition(engine::Mathf::Lerp(Position(), targetPos, engine::Time::deltaTime() * smooting));
    // With four pages a position of 0.6 gives 2.4, hence page 2.
    const int page = static_cast<int>(std::trunc(Position() * static_cast<float>(listPageValue.size())));
    if (page != cruPage && callBack) {
        // Stored before the call, so a callBack that reads cruPage sees the new page.
        cruPage = page;
        callBack(page);
    }
}

float ScrollViewHelper::Position() const {
    if (const engine::ScrollRect* view = srect.Get())
        return view->vertical() ? view->verticalNormalizedPosition() : view->horizontalNormalizedPosition();
    return 0;
}

void ScrollViewHelper::SetPosition(float position) {
    engine::ScrollRect* view = srect.Get();
    if (view == nullptr) return;
    if (view->vertical())
        view->SetVerticalNormalizedPosition(position);
    else
        view->SetHorizontalNormalizedPosition(position);
}

}  // namespace zumzum
