/*
 * Checks how anchors, pivot, anchored position and size delta place a rectangle in its parent and
 * in the world. The fixture holds a 400 x 200 parent with its pivot at the centre, so its edges
 * lie at x = -200 and 200 and y = -100 and 100; tests add children to it and compare the resulting
 * rectangles. Later tests resize the parent, nest and scale rectangles, write the same placement
 * through different setters, probe points and copy an object.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// Compares x and y only; the depth of the point is not looked at.
void ExpectPoint(Vector3 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::CreateWith<RectTransform>("Parent")->GetComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});
    }
    // The position comes last, after the anchors and the pivot that it is measured between.
    RectTransform* AddChild(Transform* under, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                            Vector2 position, Vector2 sizeDelta) {
        auto* child = GameObject::CreateWith<RectTransform>("Child", under)->GetComponent<RectTransform>();
        child->SetAnchorMin(anchorMin);
        child->SetAnchorMax(anchorMax);
        child->SetPivot(pivot);
        child->SetSizeDelta(sizeDelta);
        child->SetAnchoredPosition(position);
        return child;
    }
    RectTransform* parent = nullptr;
};

struct PlacementCase {
    const char* name;
    // Size is the distance between the anchors plus sizeDelta, and position leads from the anchors
    // to the pivot. For "stretch inset" that is 400 - 20 = 380 by 200 - 40 = 160, centred on the
    // parent.
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect inParent;           // with the parent 400 x 200, pivot at its centre
    // Point anchors keep the size and only move; anchors that are apart also stretch. The top
    // strip goes from 400 to 600 wide, keeps its height of 30, and its lower edge is at 150 - 10 -
    // 30 = 110.
    Rect inParentAfterGrow;  // with the parent grown to 600 x 300
};

const PlacementCase kPlacements[] = {
    {"centre",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     {-50, -25, 100, 50},
     {-50, -25, 100, 50}},
    {"centre offset",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {10, -20},
     {100, 50},
     {-40, -45, 100, 50},
     {-40, -45, 100, 50}},
    {"pivot at corner", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0, 100, 50}, {0, 0, 100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {80, 40}, {120, 60, 80, 40}, {220, 110, 80, 40}},
    {"bottom-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {5, 5},
     {10, 10},
     {-195, -95, 10, 10},
     {-295, -145, 10, 10}},
    {"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {-300, -150, 600, 300}},
    {"stretch inset",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {-20, -40},
     {-190, -80, 380, 160},
     {-290, -130, 580, 260}},
    {"stretch, pivot at corner",
     {0, 0},
     {1, 1},
     {0, 0},
     {10, 0},
     {-100, 0},
     {-190, -100, 300, 200},
     {-290, -150, 500, 300}},
    {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30}, {-200, 60, 400, 30}, {-300, 110, 600, 30}},
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    for (const PlacementCase& c : kPlacements) {
        RectTransform* child = AddChild(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        ExpectRect(child->RectInParent(), c.inParent, c.name);
        EXPECT_EQ(child->anchoredPosition(), c.position) << c.name;
    }
    parent->SetSizeDelta({600, 300});
    // Relies on the children being in the order of kPlacements, since the child index picks the
    // case. Anything else added under the parent first would shift the pairs.
    for (int i = 0; i < parent->childCount(); ++i) {
        // Holds because AddChild creates each child with a RectTransform as its transform.
        auto* child = static_cast<RectTransform*>(parent->GetChild(i));
        const PlacementCase& c = kPlacements[i];
        ExpectRect(child->RectInParent(), c.inParentAfterGrow, std::string(c.name) + ", parent grown");
        EXPECT_NEAR(child->anchoredPosition().x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(child->anchoredPosition().y, c.position.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsIntoWorldSpace) {
    parent->SetLocalPosition({540, 960, 0});
    parent->SetLocalScale({2, 2, 1});
    RectTransform* panel = AddChild(parent, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40});  // 380 x 160
    RectTransform* icon = AddChild(panel, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50});
    // The panel's top-left corner is (-190, 80) in its own space. Ten in and ten down puts the
    // icon's left edge at -180 and its top at 70, so its bottom is at 20.
    ExpectRect(icon->RectInParent(), {-180, 20, 50, 50}, "icon in the panel");
    auto corners = icon->GetWorldCorners();
    // Corners run clockwise from the bottom left. The panel is centred on the parent, so the scale
    // of 2 turns (-180, 20) into (-360, 40) before the parent's position is added.
    ExpectPoint(corners[0], {540 - 360, 960 + 40}, "bottom-left");
    ExpectPoint(corners[1], {540 - 360, 960 + 140}, "top-left");
    ExpectPoint(corners[2], {540 - 260, 960 + 140}, "top-right");
    ExpectPoint(corners[3], {540 - 260, 960 + 40}, "bottom-right");
    // The icon covers x from 180 to 280 and y from 1000 to 1100 in the world.
    EXPECT_TRUE(icon->ContainsWorldPoint({200, 1050}));
    EXPECT_FALSE(icon->ContainsWorldPoint({300, 1050}));

    // Shrinking the panel from the parent keeps the icon at the panel's top-left corner.
    panel->SetSizeDelta({-220, -40});  // 180 x 160
    // The left edge of the panel is now at -90, and the icon is still 10 to the right of it.
    ExpectRect(icon->RectInParent(), {-80, 20, 50, 50}, "icon after the panel shrank");
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionAreOnePlacement) {
    RectTransform* child = AddChild(parent, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {80, 40});
    child->SetLocalPosition({150, 80, 3});
    // The anchor is the parent's top-right corner, (200, 100), and the pivot now lies at (150,
    // 80): 50 to the left and 20 down.
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, -20}));
    EXPECT_EQ(child->localPosition().z, 3) << "the anchored position leaves z alone";

    // Changing anchors or pivot keeps the anchored position: the rectangle moves.
    child->SetAnchoredPosition({10, 10});
    child->SetAnchorMin({0.5f, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    child->SetPivot({0.5f, 0.5f});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{10, 10}));
    // The pivot, now the middle of the child, is at (10, 10) from the parent's centre, so the left
    // edge is 10 - 40 = -30 and the bottom 10 - 20 = -10.
    ExpectRect(child->RectInParent(), {-30, -10, 80, 40}, "re-anchored at the centre");

    // With both anchors at one point the size delta is the size itself.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_EQ(child->sizeDelta(), (Vector2{120, 40}));
    child->SetAnchorMin({0, 0.5f});
    child->SetAnchorMax({1, 0.5f});
    // Takes the span between the anchors off the wanted width, 120 - 400 = -280, and leaves the
    // other axis alone.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_EQ(child->sizeDelta(), (Vector2{-280, 40})) << "120 wide between anchors 400 apart";
    EXPECT_FLOAT_EQ(child->rect().width, 120);
}

TEST_F(RectTransformTest, RotatedAndFlattenedRectanglesHitOnlyWhereTheyCover) {
    RectTransform* bar = AddChild(parent, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 10});
    // The bar turns about its centre and covers x from -5 to 5 and y from -50 to 50. The point
    // (40, 0) would be inside it unrotated, so the rotation has to be taken into account.
    bar->SetLocalEulerAngles({0, 0, 90});  // now 10 wide, 100 tall
    EXPECT_TRUE(bar->ContainsWorldPoint({0, 40}));
    EXPECT_FALSE(bar->ContainsWorldPoint({40, 0}));
    bar->SetLocalEulerAngles({0, 0, 0});
    // A zero scale cannot be undone to bring the point into the bar's own space. Even the point at
    // its pivot must count as a miss.
    bar->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(bar->ContainsWorldPoint({0, 0})) << "a rectangle scaled to nothing covers nothing";
}

TEST_F(RectTransformTest, InstancedCopyKeepsItsRectangle) {
    RectTransform* child = AddChild(parent, {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30});
    // Copied under the same parent, because the anchors stretch across it: the width of 400 comes
    // from the parent and not from the copied size delta of 0.
    auto* copy = GameObject::Instantiate(*child->gameObject(), parent)->GetComponent<RectTransform>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->anchorMin(), child->anchorMin());
    EXPECT_EQ(copy->anchorMax(), child->anchorMax());
    EXPECT_EQ(copy->pivot(), child->pivot());
    EXPECT_EQ(copy->sizeDelta(), child->sizeDelta());
    ExpectRect(copy->RectInParent(), child->RectInParent(), "copy");
}

}  // namespace
}  // namespace engine
