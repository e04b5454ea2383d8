/*
 * Checks that UICanvas publishes its own transform and its two content areas through static
 * accessors, and that these follow the canvas that woke last. The areas are found by name below
 * the canvas, and an accessor gives null when there is no live canvas or no such area.
 */
#include "ui/widgets/UICanvas.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

using engine::GameObject;

class UICanvasTest : public test::EngineTest {
  protected:
    // A canvas with the two content areas a level down.
    static GameObject* BuildCanvas() {
        GameObject* go = GameObject::Create("Canvas");
        GameObject* safe = GameObject::Create("Safe", go->transform());
        GameObject::Create("TopCentent", safe->transform());
        GameObject::Create("BottomCentent", safe->transform());
        // Added last, so both areas already exist when the component wakes.
        go->AddComponent<UICanvas>();
        return go;
    }
};

TEST_F(UICanvasTest, PublishesTheLastCanvasAndFindsItsContentAreas) {
    EXPECT_EQ(UICanvas::transf(), nullptr);
    EXPECT_EQ(UICanvas::topCentent(), nullptr);
    GameObject* first = BuildCanvas();
    EXPECT_EQ(UICanvas::transf(), first->transform());
    ASSERT_NE(UICanvas::topCentent(), nullptr);
    EXPECT_EQ(UICanvas::topCentent()->gameObject()->name(), "TopCentent");
    EXPECT_EQ(UICanvas::topCentent()->parent()->parent(), first->transform());
    ASSERT_NE(UICanvas::buttomCentent(), nullptr);
    EXPECT_EQ(UICanvas::buttomCentent()->gameObject()->name(), "BottomCentent");

    // The first canvas stays alive with areas of the same names, so a search of the whole scene
    // could return the wrong ones.
    GameObject* second = BuildCanvas();
    EXPECT_EQ(UICanvas::transf(), second->transform());
    EXPECT_EQ(UICanvas::topCentent()->parent()->parent(), second->transform()) << "not the earlier canvas's";

    engine::Object::Destroy(second);
    Frames(1);
    // The statics do not fall back to the first canvas, although it still exists.
    EXPECT_EQ(UICanvas::transf(), nullptr);
    EXPECT_EQ(UICanvas::buttomCentent(), nullptr);
}

TEST_F(UICanvasTest, AreasMissingFromTheCanvasAreNone) {
    GameObject::Create("Canvas")->AddComponent<UICanvas>();
    EXPECT_EQ(UICanvas::topCentent(), nullptr);
    EXPECT_EQ(UICanvas::buttomCentent(), nullptr);
}

}  // namespace
}  // namespace zumzum
