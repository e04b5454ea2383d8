/*
 * Checks where row, column and grid groups place their children, and how sizes pass between
 * children, groups and fitters. A test builds a group under the canvas, adds children and then
 * either forces a rebuild of that group or lets a frame do the layout. Results are read as
 * rectangles in the group's space, with y pointing up and the origin at the group's centre pivot.
 * The expected numbers follow from padding, spacing, alignment and the preferred sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using zumzum::test::UiDriver;

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// In the order left, right, top, bottom. In a 500 x 300 group this leaves x from -240 to 230 and y
// from -110 to 120 for the children.
constexpr RectOffset kPadding{10, 20, 30, 40};

class LayoutGroupTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = UiDriver::BuildCanvas();
    }
    /// A 500 x 300 group rectangle with its pivot at the centre: its top-left corner is (-250, 150).
    RectTransform* Group(std::string name = "Group") {
        return UiDriver::AddRect(canvas, std::move(name), {500, 300});
    }
    // The children start at an odd position, (33, 44), so one that the group failed to place shows
    // up, and one it must leave alone can be recognised.
    static std::vector<RectTransform*> Children(RectTransform* group, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> out;
        for (size_t i = 0; i < sizes.size(); ++i)
            out.push_back(UiDriver::AddRect(group, "Child" + std::to_string(i), sizes[i], {33, 44}));
        return out;
    }
    Canvas* canvas = nullptr;
};

// Returns a function instead of adding the group at once, so that a table of cases can hold the
// set-up and run it later on its own object.
template <class G>
std::function<void(GameObject*)> RowOrColumn(TextAnchor alignment) {
    return [alignment](GameObject* go) {
        auto* group = go->AddComponent<G>();
        group->SetPadding(kPadding);
        group->SetSpacing(5);
        group->SetChildAlignment(alignment);
    };
}

std::function<void(GameObject*)> Grid(GridLayoutGroup::Constraint constraint, TextAnchor alignment) {
    return [constraint, alignment](GameObject* go) {
        auto* grid = go->AddComponent<GridLayoutGroup>();
        grid->SetPadding(kPadding);
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(constraint);
        // Counts columns or rows, depending on the constraint; the flexible grid takes as many
        // columns as fit instead.
        grid->SetConstraintCount(2);
        grid->SetChildAlignment(alignment);
    };
}

struct LayoutCase {
    const char* name;
    std::function<void(GameObject*)> addGroup;
    std::vector<Vector2> childSizes;
    // Needs one entry for each child size, as the test reads it by child index.
    std::vector<Rect> placed;  // in the group's space
};

const std::vector<Vector2> kTwo = {{100, 50}, {60, 80}};
// Unlike the 100 x 50 cells, so the grid cases also show that the cell size replaces the child's
// own.
const std::vector<Vector2> kFive(5, Vector2{70, 70});

// Centred row: 100 + 5 + 60 = 165 of 470 is used, half of the remaining 305 is 152.5, and the
// first child starts at -240 + 152.5 = -87.5. Each child is centred in height on its own, around y
// = 5.
TEST_F(LayoutGroupTest, GroupsPlaceChildrenByPaddingSpacingAndAlignment) {
    using C = GridLayoutGroup::Constraint;
    // Five children in two rows need three columns. The flexible grid fits four, as 4 * 100 + 3 *
    // 10 = 430 goes into 470 and a fifth would need 540. The 40 left over is split, so it starts
    // at -220, and its short last row starts at the first column and is not centred itself.
    const LayoutCase cases[] = {
        {"row, upper left",
         RowOrColumn<HorizontalLayoutGroup>(TextAnchor::UpperLeft),
         kTwo,
         {{-240, 70, 100, 50}, {-135, 40, 60, 80}}},
        {"row, middle centre",
         RowOrColumn<HorizontalLayoutGroup>(TextAnchor::MiddleCenter),
         kTwo,
         {{-87.5f, -20, 100, 50}, {17.5f, -35, 60, 80}}},
        {"row, lower right",
         RowOrColumn<HorizontalLayoutGroup>(TextAnchor::LowerRight),
         kTwo,
         {{65, -110, 100, 50}, {170, -110, 60, 80}}},
        {"column, upper left",
         RowOrColumn<VerticalLayoutGroup>(TextAnchor::UpperLeft),
         kTwo,
         {{-240, 70, 100, 50}, {-240, -15, 60, 80}}},
        {"column, middle centre",
         RowOrColumn<VerticalLayoutGroup>(TextAnchor::MiddleCenter),
         kTwo,
         {{-55, 22.5f, 100, 50}, {-35, -62.5f, 60, 80}}},
        {"grid, two columns",
         Grid(C::FixedColumnCount, TextAnchor::UpperLeft),
         kFive,
         {{-240, 70, 100, 50},
          {-130, 70, 100, 50},
          {-240, 15, 100, 50},
          {-130, 15, 100, 50},
          {-240, -40, 100, 50}}},
        {"grid, two rows",
         Grid(C::FixedRowCount, TextAnchor::UpperLeft),
         kFive,
         {{-240, 70, 100, 50},
          {-130, 70, 100, 50},
          {-20, 70, 100, 50},
          {-240, 15, 100, 50},
          {-130, 15, 100, 50}}},
        {"grid, as many columns as fit, centred",
         Grid(C::Flexible, TextAnchor::MiddleCenter),
         kFive,
         {{-220, 7.5f, 100, 50},
          {-110, 7.5f, 100, 50},
          {0, 7.5f, 100, 50},
          {110, 7.5f, 100, 50},
          {-220, -47.5f, 100, 50}}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform* group = Group(c.name);
        c.addGroup(group->gameObject());
        std::vector<RectTransform*> children = Children(group, c.childSizes);
        // No frame runs in this test, so the layout has to be asked for here.
        LayoutRebuilder::ForceRebuild(*group);
        for (size_t i = 0; i < children.size(); ++i)
            ExpectRect(children[i]->RectInParent(), c.placed[i],
                       std::string(c.name) + ", child " + std::to_string(i));
    }
}

TEST_F(LayoutGroupTest, LeftOutAndSwitchedOffChildrenLeaveNoGap) {
    RectTransform* group = Group();
    RowOrColumn<HorizontalLayoutGroup>(TextAnchor::UpperLeft)(group->gameObject());
    std::vector<RectTransform*> children = Children(group, {{100, 50}, {100, 50}, {100, 50}, {60, 80}});
    children[1]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    children[2]->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuild(*group);
    // Placed as if it were second: -240 + 100 + 5 = -135, with neither width nor spacing spent on
    // the two left out.
    ExpectRect(children[3]->RectInParent(), {-135, 40, 60, 80}, "the last child follows the first");
    EXPECT_EQ(children[1]->anchoredPosition(), (Vector2{33, 44})) << "an ignored child stays where it was";
}

TEST_F(LayoutGroupTest, ControlledChildrenTakeTheirPreferredSize) {
    RectTransform* group = Group();
    auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Only the width is controlled, so the preferred height of 10 set below has no effect and the
    // child stays 50 tall.
    row->SetChildControlWidth(true);
    std::vector<RectTransform*> children = Children(group, {{100, 50}, {60, 80}});
    auto* element = children[0]->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredWidth(150);
    element->SetPreferredHeight(10);
    LayoutRebuilder::ForceRebuild(*group);
    ExpectRect(children[0]->RectInParent(), {-250, 100, 150, 50}, "width from the element, height kept");
    ExpectRect(children[1]->RectInParent(), {-100, 70, 60, 80}, "no element: its own size");
    // Axis 0 adds the widths along the row, 150 + 60; axis 1 takes the tallest child.
    EXPECT_FLOAT_EQ(row->PreferredSize(0), 210);
    EXPECT_FLOAT_EQ(row->PreferredSize(1), 80);
}

TEST_F(LayoutGroupTest, FittersGrowNestedListsToTheirContentEachFrame) {
    // A column of two rows; each row fits its width to its icons, the column fits both ways.
    RectTransform* column = Group("Column");
    auto* columnGroup = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    columnGroup->SetPadding({5, 5, 5, 5});
    columnGroup->SetSpacing(10);
    auto* columnFitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    columnFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    columnFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int r = 0; r < 2; ++r) {
        // Rows start narrower than a single icon and have to grow; their height of 60 is not
        // fitted and stays.
        RectTransform* row = UiDriver::AddRect(column, "Row" + std::to_string(r), {10, 60});
        row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
        row->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        // Gives one icon to the first row and three to the second.
        for (int i = 0; i <= r * 2; ++i)
            UiDriver::AddRect(row, "Icon", {50, 50});
        rows.push_back(row);
    }
    // The column's width depends on the fitted widths of its rows; both levels are read after two
    // frames.
    UiDriver::Frame();
    UiDriver::Frame();
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 50);
    // Three icons and two gaps: 3 * 50 + 2 * 4. The column adds 5 on each side of this wider row
    // for 168, and its height is 5 + 60 + 10 + 60 + 5 = 140.
    EXPECT_FLOAT_EQ(rows[1]->rect().width, 158);
    EXPECT_FLOAT_EQ(column->rect().width, 168);
    EXPECT_FLOAT_EQ(column->rect().height, 140);
    ExpectRect(rows[1]->RectInParent(), {-79, -65, 158, 60}, "second row below the first");

    UiDriver::AddRect(rows[0], "Icon", {50, 50});
    UiDriver::Frame();
    // 50 + 4 + 50, after a single frame and without a forced rebuild.
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 104) << "a new icon widens its row at the next frame";
}

}  // namespace
}  // namespace engine
