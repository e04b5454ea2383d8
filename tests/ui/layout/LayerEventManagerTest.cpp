// The lift listener raises its object over the rest on the guide event and puts it back as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/DispathMethod.h"
#include "support/EngineTest.h"
#include "ui/layout/LayerEventManager.h"

namespace zumzum::test {
namespace {

using engine::Canvas;
using engine::GameObject;

// Sends lift and restore events over the bus and checks the canvas of the listening object. A lift
// takes effect within the send, while the removal of an added canvas shows only after a frame, so
// tests step one before checking that it is gone. An object with its own canvas must get its old
// values back, and one without must end as it began. The last test looks at who hears an event at
// all.
class LayerEventManagerTest : public EngineTest {
  protected:
    // Created inactive so the fields are set before creation runs, as a template sets them.
    static GameObject* Target(bool withCanvas, LayerEvent event = LayerEvent::引导中) {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Target");
        go->SetActive(false);
        if (withCanvas) {
            auto* canvas = go->AddComponent<Canvas>();
            // Order 7 without override differs from the lifted state of 30 with override, so both
            // the lift and the restore are visible.
            canvas->SetSortingOrder(7);
            canvas->SetOverrideSorting(false);
        }
        auto* manager = go->AddComponent<LayerEventManager>();
        manager->m_Event = event;
        manager->OrderLayer = 30;
        // Activation runs the manager's creation, which by now finds its event and order set.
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

    // Nothing is lifted any more, so this restore finds neither a canvas to remove nor values to
    // put back.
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
    // A canvas wrongly marked for removal would disappear in this frame, so the checks come after
    // it.
    Frames(1);
    ASSERT_EQ(go->GetComponent<Canvas>(), own);
    EXPECT_FALSE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 7);
}

TEST_F(LayerEventManagerTest, ALiftRightAfterARestoreInTheSameFrameStillLeavesACanvas) {
    GameObject* go = Target(false);
    LayerEventManager::Send(LayerEvent::引导中, true);
    // This restore gives up the added canvas, but its removal is not complete until the frame
    // ends. The lift that follows must therefore not rely on that canvas, or the object would have
    // none after the frame.
    LayerEventManager::Send(LayerEvent::引导中, false);
    LayerEventManager::Send(LayerEvent::引导中, true);
    Frames(1);
    auto* canvas = go->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 30);
}

// A manager that shows its listener.
class LayerEventProbe : public LayerEventManager {
  public:
    using LayerEventManager::Listener;
};

TEST_F(LayerEventManagerTest, NoDefaultEventIsHeardAndDestructionTakesTheListenerOffTheBus) {
    // One object is set to the default event and the other is not; neither may react when it is
    // sent.
    GameObject* unlisted = Target(false, LayerEvent::EventDef);
    GameObject* go = Target(false);
    LayerEventManager::Send(LayerEvent::EventDef, true);
    EXPECT_EQ(unlisted->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(go->GetComponent<Canvas>(), nullptr);

    GameObject* probed = GameObject::CreateWith<engine::RectTransform>("Probed");
    probed->SetActive(false);
    auto* probe = probed->AddComponent<LayerEventProbe>();
    probe->m_Event = LayerEvent::引导中;
    probed->SetActive(true);
    // Taken while the probe lives, because the bus is asked about the same listener after its
    // destruction.
    const DispathMethod::MethodDelgate listener = probe->Listener();
    // The bus knows events by their text, so the enum value is converted to the name it is
    // registered under.
    const std::string event(ToString(LayerEvent::引导中));
    ASSERT_TRUE(DispathMethod::hasFun(event, listener));
    // Only the component is destroyed; the object stays so that the last check can look for a
    // canvas on it.
    engine::Object::Destroy(probe);
    Frames(1);
    EXPECT_FALSE(DispathMethod::hasFun(event, listener)) << "removed at destruction, not left to a post";
    LayerEventManager::Send(LayerEvent::引导中, true);
    EXPECT_EQ(probed->GetComponent<Canvas>(), nullptr);
}

}  // namespace
}  // namespace zumzum::test
