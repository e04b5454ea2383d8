/*
 * Checks which graphic a pointer position hits. The fixture stacks a small Front image, held by a
 * plain Panel, over a larger Back image, all centred on the canvas. The tests then change
 * visibility, masks, sibling order or canvas sorting and ask again at points chosen to lie over
 * one, both or neither. What is drawn last should be hit first, so hit testing and draw order have
 * to agree.
 */
#include "engine/ui/UiRaycaster.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using zumzum::test::UiDriver;

// On the default 1080 x 1920 screen the canvas unit is a pixel and the canvas centre is (540, 960).
constexpr Vector2 kCentre{540, 960};

class UiRaycasterTest : public zumzum::test::EngineTest {
  protected:
    // Back reaches 200 from the centre and Front 100. Panel is a bare rectangle with no graphic,
    // so it can never be the hit itself.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = UiDriver::BuildCanvas();
        back = UiDriver::AddWidget<Image>(canvas, "Back", {400, 400});
        panel = UiDriver::AddRect(canvas, "Panel", {400, 400})->gameObject();
        front = UiDriver::AddWidget<Image>(panel->transform(), "Front", {200, 200});
    }
    static std::string HitName(Vector2 point) {
        Graphic* hit = UiRaycaster::Raycast(point);
        return hit ? hit->gameObject()->name() : "nothing";
    }
    Canvas* canvas = nullptr;
    Image* back = nullptr;
    GameObject* panel = nullptr;
    Image* front = nullptr;
};

TEST_F(UiRaycasterTest, TopMostTargetWinsAndTheRestFallThrough) {
    EXPECT_EQ(HitName(kCentre), "Front") << "the later sibling's subtree is drawn on top";
    // 150 to the side is still over Panel's rectangle, which lets the hit through to Back.
    EXPECT_EQ(HitName(kCentre + Vector2{150, 0}), "Back") << "outside Front";
    EXPECT_EQ(HitName(kCentre + Vector2{250, 0}), "nothing");

    struct Case {
        const char* change;
        std::function<void(bool)> apply;  // true: make Front miss; false: undo
    };
    // Each change takes Front out of reach in a different way, on itself or through its parent.
    // The hit must then pass to Back instead of ending at nothing.
    const Case cases[] = {
        {"raycast target off", [&](bool on) { front->SetRaycastTarget(!on); }},
        {"graphic disabled", [&](bool on) { front->SetEnabled(!on); }},
        {"object inactive", [&](bool on) { front->gameObject()->SetActive(!on); }},
        {"parent inactive", [&](bool on) { panel->SetActive(!on); }},
        {"flattened to nothing",
         [&](bool on) {
             // A scale of zero in x and y leaves no area to hit and a transform that cannot be
             // inverted.
             front->transform()->SetLocalScale(on ? Vector3{0, 0, 1} : Vector3::one());
         }},
        {"panel takes no raycasts",
         [&](bool on) {
             auto* group = panel->GetComponent<CanvasGroup>();
             // The group is added once and stays; undoing the change means letting raycasts
             // through to the panel again.
             if (group == nullptr) group = panel->AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(!on);
         }},
        {"panel moved below Back", [&](bool on) { panel->transform()->SetSiblingIndex(on ? 0 : 1); }},
    };
    for (const Case& c : cases) {
        c.apply(true);
        EXPECT_EQ(HitName(kCentre), "Back") << c.change;
        // The cases share one scene, so each must be undone before the next; the check after it
        // proves that Front is back.
        c.apply(false);
        EXPECT_EQ(HitName(kCentre), "Front") << "undone: " << c.change;
    }
}

TEST_F(UiRaycasterTest, MaskCutsAwayHitsOutsideItsRectangle) {
    // The row reaches 150 from the centre but the mask only 50, so the point at 120 lies on the
    // row and outside the mask. Switching the mask off must bring the hit back.
    GameObject* viewport = UiDriver::AddRect(canvas, "Viewport", {100, 100})->gameObject();
    auto* mask = viewport->AddComponent<RectMask2D>();
    UiDriver::AddWidget<Image>(viewport->transform(), "Row", {300, 50});
    EXPECT_EQ(HitName(kCentre), "Row");
    EXPECT_EQ(HitName(kCentre + Vector2{120, 0}), "Back") << "the row's visible part ends at the mask";
    mask->SetEnabled(false);
    EXPECT_EQ(HitName(kCentre + Vector2{120, 0}), "Row");
}

TEST_F(UiRaycasterTest, CanvasesStackBySortOrder) {
    // Covers the whole screen and is built after the fixture's canvas, so it would win by scene
    // order; the order of -1 has to outweigh that.
    Canvas* lower = UiDriver::BuildCanvas("Lower");
    UiDriver::AddWidget<Image>(lower, "LowerCover", {1080, 1920});
    lower->SetSortingOrder(-1);
    EXPECT_EQ(HitName(kCentre), "Front") << "the first canvas sorts above a later one with a lower order";
    lower->SetSortingOrder(1);
    EXPECT_EQ(HitName(kCentre), "LowerCover");

    lower->SetSortingOrder(0);
    EXPECT_EQ(HitName(kCentre), "LowerCover") << "equal orders stack in scene order";
}

TEST_F(UiRaycasterTest, NestedCanvasWithOverrideSortingLeavesItsParentsOrder) {
    GameObject* popup = UiDriver::AddRect(canvas, "Popup", {400, 400})->gameObject();
    UiDriver::AddWidget<Image>(popup->transform(), "PopupImage", {400, 400});
    // First among its siblings, the popup is drawn beneath Back and Front until its own canvas
    // sorts it separately.
    popup->transform()->SetSiblingIndex(0);
    auto* nested = popup->AddComponent<Canvas>();
    EXPECT_EQ(HitName(kCentre), "Front") << "without override sorting the popup is drawn in sibling order";
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    EXPECT_EQ(HitName(kCentre), "PopupImage");
    std::vector<Graphic*> order = DrawOrder::Collect();
    // Back, Front and PopupImage; Panel and Popup carry no graphic. The list runs from the bottom
    // up, so the last entry is the one on top.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back()->gameObject()->name(), "PopupImage");
}

}  // namespace
}  // namespace engine
