// The lift listener raises its object over the rest on the guide event and puts it back as it was.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/layout/LayerEventManager.h"

namespace zumzum::test {
namespace {

using engine::Canvas;
using engine::GameObject;

class LayerEventManagerTest : public EngineTest {
  protected:
    // Created inactive so the fields are set before creation runs, as a template sets them.
    static GameObject* Target(bool withCanvas, LayerEvent event = LayerEvent::引导中) {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Target");
        go->SetActive(false);
        if (withCanvas) {
            auto* canvas = go->AddComponent<Canvas>();
            canvas->SetSortingOrder(7);
            canvas->SetOverrideSorting(false);
        }
        auto* manager = go->AddComponent<LayerEventManager>();
        manager->m_Event = event;
        manager->OrderLayer = 30;
        go->SetActive(true);
        return go;
    }
};

TEST_F(LayerEventManagerTest, AnObjectWithoutACanvasGetsOneOnLiftAndLosesItOnRestore) {
    GameObject* go = Target(false);
    LayerEventManager::Send(LayerEvent::引导中, true);
    auto* canvas = go->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 30);

    LayerEventManager::Send(LayerEvent::引导中, false);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr);

    LayerEventManager::Send(LayerEvent::引导中, false);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr) << "a second restore is harmless";
}

TEST_F(LayerEventManagerTest, ACanvasOfItsOwnGetsItsOrderAndOverrideFlagBackInsteadOfBeingRemoved) {
    GameObject* go = Target(true);
    auto* own = go->GetComponent<Canvas>();
    LayerEventManager::Send(LayerEvent::引导中, true);
    EXPECT_EQ(go->GetComponent<Canvas>(), own) << "no second canvas";
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 30);

    LayerEventManager::Send(LayerEvent::引导中, false);
    Frames(1);
    ASSERT_EQ(go->GetComponent<Canvas>(), own);
    EXPECT_FALSE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 7);
}

TEST_F(LayerEventManagerTest, ALiftRightAfterARestoreInTheSameFrameStillLeavesACanvas) {
    GameObject* go = Target(false);
    LayerEventManager::Send(LayerEvent::引导中, true);
    LayerEventManager::Send(LayerEvent::引导中, false);
    LayerEventManager::Send(LayerEvent::引导中, true);
    Frames(1);
    auto* canvas = go->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 30);
}

TEST_F(LayerEventManagerTest, NoDefaultEventIsHeardAndNothingAfterDestruction) {
    GameObject* unlisted = Target(false, LayerEvent::EventDef);
    GameObject* go = Target(false);
    LayerEventManager::Send(LayerEvent::EventDef, true);
    EXPECT_EQ(unlisted->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr);

    engine::Object::Destroy(go->GetComponent<LayerEventManager>());
    Frames(1);
    LayerEventManager::Send(LayerEvent::引导中, true);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr);
}

}  // namespace
}  // namespace zumzum::test
