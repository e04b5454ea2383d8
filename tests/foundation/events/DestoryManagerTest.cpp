/*
 * Checks a component that destroys its own GameObject when one chosen event is posted through
 * DispathMethod. The enumerator's name is also the name it listens under, so posting "EntryMain"
 * as text reaches a manager made with DestoryEvent::EntryMain. The Refs held by the tests turn
 * null once an object is freed, which happens when a frame runs.
 */
#include "foundation/events/DestoryManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/events/DispathMethod.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using zumzum::DestoryEvent;
using zumzum::DestoryManager;

using DestoryManagerTest = zumzum::test::EngineTest;

TEST_F(DestoryManagerTest, DestroysItsObjectOnItsEventOnly) {
    Ref<GameObject> onGame = GameObject::Create("game");
    Ref<GameObject> onMain = GameObject::Create("main");
    Ref<GameObject> onNone = GameObject::Create("none");
    onGame->AddComponent<DestoryManager>(DestoryEvent::EntryGame);
    onMain->AddComponent<DestoryManager>(DestoryEvent::EntryMain);
    auto* idle = onNone->AddComponent<DestoryManager>();
    EXPECT_FALSE(idle->isregisterEvent);
    // An empty delegate asks whether the name is known at all; a manager without an event must not
    // register under "none".
    EXPECT_FALSE(zumzum::DispathMethod::hasFun("none", zumzum::DispathMethod::MethodDelgate{}));

    DestoryManager::DispathEvent(DestoryEvent::EntryGame);
    DestoryManager::DispathEvent(DestoryEvent::none);
    Frames(1);
    EXPECT_EQ(onGame, nullptr);
    EXPECT_NE(onMain, nullptr);
    EXPECT_NE(onNone, nullptr);

    // The copy carries the event value over and has its own registration, so one post ends both
    // objects.
    Ref<GameObject> copy = GameObject::Instantiate(*onMain);
    EXPECT_EQ(copy->GetComponent<DestoryManager>()->m_Event, DestoryEvent::EntryMain);
    EXPECT_TRUE(copy->GetComponent<DestoryManager>()->isregisterEvent) << "a copy registers itself";
    zumzum::DispathMethod::dispathEvent("EntryMain", 1);  // the payload is not read
    Frames(1);
    EXPECT_EQ(onMain, nullptr);
    EXPECT_EQ(copy, nullptr);
}

TEST_F(DestoryManagerTest, DestroyedManagerStopsListening) {
    Ref<GameObject> go = GameObject::Create("manager");
    auto* manager = go->AddComponent<DestoryManager>(DestoryEvent::GuideFinger);
    // Bound while the manager is alive, so that it can still be looked up after the object is
    // gone.
    const auto listener = zumzum::DispathMethod::MethodDelgate::bind<&DestoryManager::MyDestroy>(manager);
    EXPECT_TRUE(zumzum::DispathMethod::hasFun("GuideFinger", listener));
    engine::Object::Destroy(go.Get());
    Frames(1);
    EXPECT_FALSE(zumzum::DispathMethod::hasFun("GuideFinger", listener)) << "removed in RemoveEvent";
}

}  // namespace
