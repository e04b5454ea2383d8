// Texts of one group gather in one container where the first stood and go back to their cells when those
// are hidden.
#include "ui/batching/UITextBatches.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Transform;

// Two cells under one list, each with a "Frame" child ahead of its text, so a text's own place is
// index 1. CellA is built first, which makes its text the founder of the group.
class UITextBatchesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        list = GameObject::Create("List");
        cellA = Cell("CellA");
        cellB = Cell("CellB");
    }
    GameObject* Cell(const char* name) {
        GameObject* cell = GameObject::Create(name, list->transform());
        GameObject::Create("Frame", cell->transform());
        GameObject* text = GameObject::Create(std::string("Text") + name, cell->transform());
        text->AddComponent<UITextBatches>();
        return cell;
    }
    // Texts added without further settings gather under key 3000. Null means either that no entry
    // exists or that the entry's container has been destroyed. Using find keeps the lookup from
    // adding an entry.
    static Transform* Container() {
        auto found = UITextBatches::m_first.find(3000);
        return found == UITextBatches::m_first.end() ? nullptr : found->second.Get();
    }
    static void PhysicsStep() { Frames(2, 0.02f); }

    GameObject* list = nullptr;
    GameObject* cellA = nullptr;
    GameObject* cellB = nullptr;
};

// No frame runs after the cells are built, so gathering happens while the component is being
// added. The children stand in the order in which they joined.
TEST_F(UITextBatchesTest, TwoTextsInTwoCellsBecomeSiblingsInTheContainerWhereTheFirstStood) {
    Transform* container = Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject()->name(), "UITextBatches3000");
    EXPECT_EQ(container->parent(), cellA->transform());
    EXPECT_EQ(container->GetSiblingIndex(), 1) << "where the first text stood";
    ASSERT_EQ(container->childCount(), 2);
    EXPECT_EQ(container->GetChild(0)->gameObject()->name(), "TextCellA");
    EXPECT_EQ(container->GetChild(1)->gameObject()->name(), "TextCellB");
    EXPECT_NE(cellB->transform()->Find("backUp(TextCellB)"), nullptr) << "the second leaves a placeholder";
}

TEST_F(UITextBatchesTest, HidingAJoinedTextsCellReturnsItOnePhysicsStepLaterAndShowingItRejoins) {
    cellB->SetActive(false);
    PhysicsStep();
    Transform* text = cellB->transform()->Find("TextCellB");
    ASSERT_NE(text, nullptr) << "back in its cell";
    EXPECT_EQ(text->GetSiblingIndex(), 1);
    // The placeholder outlives the text's return and is gone only after a further frame.
    Frames(1);
    EXPECT_EQ(cellB->transform()->Find("backUp(TextCellB)"), nullptr) << "the placeholder is gone";
    cellB->SetActive(true);
    // Joining needs no physics step, unlike leaving. The pointer still serves because the text
    // object itself is moved, not rebuilt.
    EXPECT_EQ(text->parent(), Container()) << "rejoined";
}

// The container sits under CellA, so leaving it there would hide CellB's text as well. It takes
// over index 1 in CellB, and the founder returns to its own index 1.
TEST_F(UITextBatchesTest, HidingTheFoundersCellMovesTheContainerToTheSecondTextsPlace) {
    cellA->SetActive(false);
    PhysicsStep();
    Transform* container = Container();
    EXPECT_EQ(container->parent(), cellB->transform());
    EXPECT_EQ(container->GetSiblingIndex(), 1);
    EXPECT_EQ(cellA->transform()->Find("TextCellA")->GetSiblingIndex(), 1) << "the founder back in its cell";
}

TEST_F(UITextBatchesTest, ALonelyContainerStaysAndADestroyedOneIsReplacedByTheNextText) {
    // TextCellB hangs under CellA's container at this point, so it is not destroyed as a child of
    // CellB but still has to go along with it.
    engine::Object::Destroy(cellB);
    Frames(1);
    ASSERT_EQ(Container()->childCount(), 1) << "the gathered text went with its cell";
    cellA->SetActive(false);
    PhysicsStep();
    // With the founder as the only member, no other text's place is left for the container to move
    // to.
    EXPECT_EQ(Container()->parent(), cellA->transform()) << "a single text: the container stays";

    // The container is a child of CellA and is destroyed with it, while the entry in m_first does
    // not keep it alive.
    engine::Object::Destroy(cellA);
    Frames(1);
    EXPECT_EQ(Container(), nullptr) << "held weakly";
    GameObject* cellC = Cell("CellC");
    ASSERT_NE(Container(), nullptr);
    EXPECT_EQ(Container()->parent(), cellC->transform()) << "the next text founds the group again";
}

}  // namespace
}  // namespace zumzum::test
