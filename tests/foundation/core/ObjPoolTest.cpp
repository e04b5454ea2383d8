/*
 * Checks a pool that moves objects between a free list and a list of those handed out. Put adds to
 * the free list and Get takes the latest one from it, moving it to the active list. The pool
 * leaves the objects' active state alone, except when ClearActiveList is asked to hide them.
 * Destroyed objects can remain in either list, and the tests pin down what each call does with
 * them.
 */
#include "foundation/core/ObjPool.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

using engine::GameObject;

class ObjPoolTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = GameObject::Create("a");
        b = GameObject::Create("b");
    }
    ObjPool pool;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(ObjPoolTest, GetReturnsTheMostRecentlyFreedFirstThenNull) {
    pool.Put(a);
    pool.Put(b);
    EXPECT_EQ(pool.size(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.size(), 0);
    ASSERT_EQ(pool.GetActiveList().size(), 2u);
    // The active list is in the order of handing out, the reverse of the order in which the
    // objects were put.
    EXPECT_EQ(pool.GetActiveList()[0], b);
    EXPECT_EQ(pool.GetActiveList()[1], a);
    EXPECT_EQ(&pool.GetActiveList(), &pool.m_activeList) << "the list itself, not a copy";
    EXPECT_TRUE(a->activeSelf()) << "the pool switches nothing on or off";
}

TEST_F(ObjPoolTest, PutIgnoresFreeAndDestroyedObjects) {
    pool.Put(a);
    pool.Put(a);
    EXPECT_EQ(pool.size(), 1);
    EXPECT_TRUE(pool.Contains(a));
    EXPECT_FALSE(pool.Contains(b));

    // The Ref is taken while b still exists; after the frame it passes null to Put instead of a
    // stale pointer.
    engine::Ref<GameObject> destroyed(b);
    engine::Object::Destroy(b);
    Frames(1);
    pool.Put(destroyed);
    pool.Put(nullptr);
    EXPECT_EQ(pool.size(), 1);
}

TEST_F(ObjPoolTest, PutReturnsAHandedOutObjectFromTheActiveList) {
    pool.Put(a);
    pool.Put(b);
    pool.Get();
    pool.Get();
    // The active list was b, a; putting b back removes it from the front and leaves a.
    pool.Put(b);
    ASSERT_EQ(pool.GetActiveList().size(), 1u);
    EXPECT_EQ(pool.GetActiveList()[0], a);
    EXPECT_TRUE(pool.Contains(b));
}

TEST_F(ObjPoolTest, ObjectDestroyedWhileFreeComesBackAsNull) {
    pool.Put(a);
    engine::Object::Destroy(a);
    Frames(1);
    // The pool does not notice the destruction, so the entry still counts. Get uses it up, returns
    // null and still adds an entry to the active list, so callers must check the result even when
    // size() is above zero.
    EXPECT_EQ(pool.size(), 1);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.size(), 0);
    EXPECT_EQ(pool.GetActiveList().size(), 1u);
}

TEST_F(ObjPoolTest, ClearActiveListForgetsHandedOutObjectsAndHidesThemWhenAsked) {
    for (bool hide : {true, false}) {
        GameObject* c = GameObject::Create("c");
        GameObject* gone = GameObject::Create("gone");
        pool.Put(a);
        pool.Put(b);
        pool.Put(c);
        // Put last, gone and c are the ones handed out, which leaves a and b in the free list.
        pool.Put(gone);
        pool.Get();  // gone
        pool.Get();  // c
        engine::Object::Destroy(gone);
        Frames(1);
        // The active list still holds the destroyed object here, so hiding has to pass over it to
        // reach c.
        pool.ClearActiveList(hide);
        EXPECT_TRUE(pool.GetActiveList().empty());
        EXPECT_EQ(pool.size(), 2) << "nothing goes back to the free list";
        EXPECT_EQ(c->activeSelf(), !hide);
        EXPECT_TRUE(a->activeSelf());
        // Emptying the free list also lets the second pass put a and b again, which Put would
        // ignore while they were still free.
        pool.Clear();
        EXPECT_EQ(pool.size(), 0);
        EXPECT_TRUE(a->activeSelf()) << "Clear neither hides nor destroys";
    }
}

}  // namespace
}  // namespace zumzum
