// The layout components driven from code, and the show-and-hide listener.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/layout/HideScenodeManager.h"
#include "ui/layout/MyLayoutGroup.h"
#include "ui/layout/MyLayoutHorizontal.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Drives the horizontal layout, the grid group and the show-and-hide listener from code, without a
// template. The bar and the listener's holder are switched off while they are filled in, so the
// components find their children and fields ready once the object is activated. The two layout
// tests call the layout themselves and compare local positions at once. The listener test steps
// frames, because destroyed objects must be gone before the next post.
class LayoutComponentsTest : public EngineTest {
  protected:
    static RectTransform* Rect(GameObject* parent, const char* name) {
        return GameObject::CreateWith<RectTransform>(name, parent ? parent->transform() : nullptr)
            ->GetComponent<RectTransform>();
    }
};

TEST_F(LayoutComponentsTest, FiveItemsAcrossThe1080WideCanvasGetSlotsOf216CentredOnTheirSlots) {
    GameObject* bar = GameObject::CreateWith<RectTransform>("Bar");
    bar->SetActive(false);
    auto* layout = bar->AddComponent<MyLayoutHorizontal>();
    for (int i = 0; i < 5; ++i) {
        RectTransform* item = Rect(bar, "Item");
        // The y of 7 and the height of 90 must survive the layout, while the width of 10 must be
        // replaced by the slot width.
        item->SetLocalPosition({0, 7, 1});
        item->SetSizeDelta({10, 90});
    }
    bar->SetActive(true);
    layout->AutoLayout();
    // Slot width is 1080 / 5 = 216 and slot i is centred on (i - 2) * 216, so item 0 lands on -432
    // and item 2 on 0.
    const float centres[] = {-432, -216, 0, 216, 432};
    for (int i = 0; i < 5; ++i) {
        auto* item = bar->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(item->localPosition().x, centres[i]);
        EXPECT_FLOAT_EQ(item->localPosition().y, 7) << "y kept";
        EXPECT_FLOAT_EQ(item->sizeDelta().x, 216);
        EXPECT_FLOAT_EQ(item->sizeDelta().y, 90) << "height kept";
    }
    GameObject* empty = GameObject::CreateWith<RectTransform>("Empty");
    empty->AddComponent<MyLayoutHorizontal>()->AutoLayout();  // no items: nothing to do
}

TEST_F(LayoutComponentsTest, AGroupPlacesRowsGoingDownAndRefusesAConstraintCountOfZero) {
    auto* group = GameObject::Create("Grid")->AddComponent<MyLayoutGroup>();
    group->constraintCount = 3;
    group->offset = {10, -5};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(GameObject::Create("Cell"));
    group->UpdateSizeObj(cells);
    // Index 2 is the last of the three columns in row 0: x = 10 + 2 * 100, y = -5. Index 4 is
    // column 1 of row 1: x = 10 + 100, y = -5 - 100.
    EXPECT_EQ(cells[2]->transform()->localPosition(), (engine::Vector3{210, -5, 0}));
    EXPECT_EQ(cells[4]->transform()->localPosition(), (engine::Vector3{110, -105, 0}));

    group->constraintCount = 0;
    // Moved off its grid place first; otherwise a repeated layout would look the same as no
    // layout.
    cells[4]->transform()->SetLocalPosition({1, 2, 3});
    LogCapture log;
    group->UpdateSizeObj(cells);
    EXPECT_EQ(cells[4]->transform()->localPosition(), (engine::Vector3{1, 2, 3})) << "nothing moves";
    EXPECT_TRUE(log.Contains("constraintCount of at least 1")) << "the fault is reported";
}

TEST_F(LayoutComponentsTest, TheHideListenerShowsItsListAndHidesTheInversionOnTrueAndTheReverseOnFalse) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<HideScenodeManager>();
    manager->m_Event = HideEvent::EntryTalent;
    GameObject* shown = GameObject::Create("Shown");
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* gone = GameObject::Create("Gone");
    manager->m_List = {shown, gone};
    manager->m_ListInversion = {hidden};
    // Leaves a dead entry in m_List, which the posts below have to pass over while still switching
    // the live ones.
    engine::Object::Destroy(gone);
    Frames(1);
    holder->SetActive(true);

    HideScenodeManager::DispathEvent(HideEvent::EntryTalent, true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    HideScenodeManager::DispathEvent(HideEvent::EntryTalent, false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    // A true for the listener's own event would show the object again, so staying hidden proves
    // that the event is compared.
    HideScenodeManager::DispathEvent(HideEvent::EquipUpgrade, true);
    EXPECT_FALSE(shown->activeSelf()) << "another event";

    engine::Object::Destroy(holder);
    Frames(1);
    // The last matching post hid the object, so a listener that outlived its holder would show it
    // here.
    HideScenodeManager::DispathEvent(HideEvent::EntryTalent, true);
    EXPECT_FALSE(shown->activeSelf()) << "no listener after destruction";
}

}  // namespace
}  // namespace zumzum::test
