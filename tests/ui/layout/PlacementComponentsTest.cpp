// Page snapping of a scroll view and the placement from the layer root Zero.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/layout/ScreenZero.h"
#include "ui/layout/ScrollViewHelper.h"

namespace zumzum::test {
namespace {

// Checks a four-page scroll view and a marker placed from the layer root Zero. The pager's
// callback writes page numbers into a list held by the fixture, so a test can compare both the
// scroll position and the order of reports. Time moves by explicit steps, which lets the tests
// look at the state during a wait as well as after it.
struct Pages {
    void Note(int page) { seen.push_back(page); }
    std::vector<int> seen;
};

class PlacementComponentsTest : public UiFixture {
  protected:
    ScrollViewHelper* Pager() {
        engine::GameObject* view = UiDriver::AddRect(canvas, "View", {1000, 500})->gameObject();
        // Kept inactive until the scroll rect has its viewport and content, so the helper comes up
        // on a finished view.
        view->SetActive(false);
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetVertical(false);
        scroll->SetViewport(view->GetComponent<engine::RectTransform>());
        scroll->SetContent(UiDriver::AddRect(scroll, "Content", {4000, 500}));
        auto* helper = view->AddComponent<ScrollViewHelper>();
        view->SetActive(true);
        // Content of 4000 in a view of 1000 leaves 3000 to scroll, so pages 1000 apart sit at
        // thirds of the normalized range.
        helper->SetPageValue({0, 1.0f / 3, 2.0f / 3, 1});
        helper->callBack = DelayFunction::IntDelegate::bind<&Pages::Note>(&pages);
        return helper;
    }
    static float Position(const ScrollViewHelper& helper) {
        return helper.srect->horizontalNormalizedPosition();
    }
    Pages pages;
};

TEST_F(PlacementComponentsTest, APagerJumpsOrGlidesToAPageAndReportsEachPageItPasses) {
    ScrollViewHelper* helper = Pager();
    helper->SetPage(2);
    EXPECT_NEAR(Position(*helper), 2.0f / 3, 1e-4f);
    helper->SetPage(7);  // outside the list: nothing
    helper->ToPage(-1);
    Step();
    EXPECT_TRUE(pages.seen.empty()) << "already on page 2";
    helper->ToPage(0);
    Step(40);
    EXPECT_NEAR(Position(*helper), 0, 1e-3f);
    // The glide from page 2 to page 0 crosses page 1, which is reported before the target.
    EXPECT_EQ(pages.seen, (std::vector<int>{1, 0}));
}

TEST_F(PlacementComponentsTest, AfterADragItSettlesOnTheNearestPageAQuarterSecondLater) {
    ScrollViewHelper* helper = Pager();
    const engine::PointerEventData drag;
    helper->OnBeginDrag(drag);
    // 0.4 is about 0.07 from page 1 and 0.27 from page 2, so page 1 must win.
    helper->srect->SetHorizontalNormalizedPosition(0.4f);
    Step(3);
    EXPECT_NEAR(Position(*helper), 0.4f, 1e-4f) << "no glide while dragging";
    helper->OnEndDrag(drag);
    Step(4);
    // isDrag stays set after the release until the wait is over, so it does not mean that the
    // pointer is still down.
    EXPECT_TRUE(helper->isDrag) << "still waiting";
    Step(40);
    EXPECT_FALSE(helper->isDrag);
    EXPECT_NEAR(Position(*helper), 1.0f / 3, 1e-3f);
}

TEST_F(PlacementComponentsTest, AZeroPointObjectMovesToTheZeroRootShiftedByTheCanvasAfterFourPhysicsSteps) {
    LayerControl::Zero->SetPosition({100, 200, 0});
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    auto* zero = marker->AddComponent<ScreenZero>();
    zero->Vertical = 0;
    Frames(3, 0.02f);  // its first frame runs the first of the four steps
    EXPECT_EQ(marker->transform()->position(), (engine::Vector3{0, 0, 0})) << "not yet";
    Frames(1, 0.02f);
    // The shift in x is 540, half of a 1080 wide canvas; with Vertical at 0, y stays at the root's
    // 200.
    EXPECT_EQ(marker->transform()->position(), (engine::Vector3{100 + 540, 200, 0}));
}

}  // namespace
}  // namespace zumzum::test
