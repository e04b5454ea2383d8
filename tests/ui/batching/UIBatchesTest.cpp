// A lifted element draws higher in the hierarchy while its placeholder keeps driving it.
#include "ui/batching/UIBatches.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tree is Root, Panel, Cell, with "Before" as the cell's first child. An element added later
// stands at sibling index 1, which sets its old place apart from a default of 0.
class UIBatchesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        root = GameObject::Create("Root");
        panel = GameObject::Create("Panel", root->transform());
        cell = GameObject::Create("Cell", panel->transform());
        GameObject::Create("Before", cell->transform());
    }
    /// An element under the cell, lifted after the physics step that follows its enabling.
    UIBatches* Element(int upDeep, bool active = true) {
        GameObject* icon = GameObject::Create("Icon", cell->transform());
        // Inactive while the fields and the transform are set, so that the component is enabled
        // with UpDeep, both flags, the position and the scale already in place.
        icon->SetActive(false);
        auto* batches = icon->AddComponent<UIBatches>();
        batches->UpDeep = upDeep;
        batches->isUpdatePos = true;
        batches->isUpdateScale = true;
        icon->transform()->SetLocalPosition({5, 6, 0});
        icon->transform()->SetLocalScale({2, 2, 1});
        icon->SetActive(true);
        if (!active) {
            Frames(1, 0.01f);  // enabled once, then switched off before the lift
            icon->SetActive(false);
        }
        // Runs on both paths: 0.06 s carries the element past the physics step, whether or not it
        // is still switched on.
        Frames(3, 0.02f);
        return batches;
    }
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GameObject* cell = nullptr;
};

// Counted from the parent, Cell: 1 gives Panel and 2 gives Root. 9 runs out of ancestors and stops
// at Root.
TEST_F(UIBatchesTest, AnElementClimbsUpDeepLevelsAboveItsParentOrToTheTopOfItsChain) {
    struct Case {
        int upDeep;
        const char* lands;
    };
    for (const Case c : {Case{1, "Panel"}, Case{2, "Root"}, Case{9, "Root"}}) {
        SCOPED_TRACE(c.upDeep);
        // Each case needs an untouched tree. SetUp has to follow the reset, because root, panel
        // and cell still point into the world of the round before.
        engine::Engine::Reset();
        SetUp();
        UIBatches* element = Element(c.upDeep);
        EXPECT_EQ(element->transform()->parent()->gameObject()->name(), c.lands);
        engine::Transform* placeholder = cell->transform()->Find("backUp(Icon)");
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->GetSiblingIndex(), 1) << "in the element's old place";
        EXPECT_EQ(placeholder->localScale(), (Vector3{0, 0, 0})) << "invisible";
        EXPECT_EQ(element->m_BackUp->original.Get(), element->transform());
    }
}

TEST_F(UIBatchesTest, ThePlaceholderDrivesThePositionScaleVisibilityAndLifeOfTheElement) {
    UIBatches* element = Element(1);
    // A Ref compares equal to nullptr once its object is destroyed, which the last check relies
    // on; a raw pointer would dangle there.
    engine::Ref<GameObject> icon = element->gameObject();
    cell->transform()->SetLocalPosition({100, 0, 0});
    Frames(1);
    // The cell's 100 plus the recorded local offset of 5 gives 105.
    EXPECT_EQ(icon->transform()->position(), (Vector3{105, 6, 0})) << "follows its old place";
    EXPECT_EQ(icon->transform()->localScale(), (Vector3{2, 2, 1})) << "the recorded scale with UpDeep 1";
    panel->SetActive(false);
    // The lifted icon now hangs under Panel and would vanish with it anyway. Checking activeSelf
    // shows that the icon's own switch was turned off.
    EXPECT_FALSE(icon->activeSelf()) << "hiding the old branch hides it";
    panel->SetActive(true);
    EXPECT_TRUE(icon->activeSelf());
    // Cell is no longer an ancestor of the icon, so the icon's end has to come through the
    // placeholder that stayed behind.
    engine::Object::Destroy(cell);
    Frames(1);
    EXPECT_EQ(icon, nullptr) << "destroyed with its old branch";
}

TEST_F(UIBatchesTest, AnElementSwitchedOffBeforeTheLiftGetsAnInactivePlaceholderAndStaysHidden) {
    UIBatches* element = Element(1, false);
    engine::Transform* placeholder = cell->transform()->Find("backUp(Icon)");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
    EXPECT_FALSE(element->gameObject()->activeSelf());
    placeholder->gameObject()->SetActive(true);
    // No frame runs in between: switching the placeholder on takes effect on the element at once.
    EXPECT_TRUE(element->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zumzum::test
