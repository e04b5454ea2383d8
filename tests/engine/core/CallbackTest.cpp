/*
 * Checks that callbacks can be compared, hashed, called and asked whether their target lives, and
 * that handlers stored in a behaviour follow an instantiated copy. The targets are behaviours, a
 * plain struct, a free function and lambdas; those that count their calls show which object was
 * reached. Destruction takes effect at the end of a frame, so the liveness tests run one frame
 * between Destroy and the check.
 */
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::Callback;

struct Counter : engine::Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    void Add(int n) { hits += n; }
};

struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

int freeCalls = 0;
void FreeFunction() {
    ++freeCalls;
}

using CallbackTest = zumzum::test::EngineTest;

TEST_F(CallbackTest, RebuiltFromSameMethodAndObjectIsEqualAndEquallyHashed) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Counter>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Counter>();
    auto first = Callback<void()>::bind<&Counter::Hit>(a);
    auto again = Callback<void()>::bind<&Counter::Hit>(a);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.Hash(), again.Hash());
    EXPECT_NE(first, (Callback<void()>::bind<&Counter::Other>(a))) << "another method";
    EXPECT_NE(first, (Callback<void()>::bind<&Counter::Hit>(b))) << "another object";
    EXPECT_NE(first, Callback<void()>::bind<&FreeFunction>());

    // The lookup works only while equal callbacks also hash equally, so a change to one of the two
    // must be matched in the other.
    std::unordered_set<Callback<void()>> set{first};
    EXPECT_EQ(set.count(again), 1u);

    auto lambda = Callback<void()>::FromLambda([] {});
    // A lambda offers no method and object to compare, so only copies of one callback are equal;
    // two built separately differ even with the same empty body.
    auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, Callback<void()>::FromLambda([] {}));
}

TEST_F(CallbackTest, CallsAndKnowsWhetherItsTargetLives) {
    auto* go = engine::GameObject::Create("a");
    auto* counter = go->AddComponent<Counter>();
    auto add = Callback<void(int)>::bind<&Counter::Add>(counter);
    add(3);
    EXPECT_EQ(counter->hits, 3);
    EXPECT_TRUE(add.IsAlive());
    EXPECT_EQ(add.TargetObject(), counter);
    engine::Object::Destroy(go);
    // Until this frame has flushed, the target still lives. Afterwards the raw counter pointer
    // must not be read, so only the callback is asked.
    Frames(1);
    EXPECT_FALSE(add.IsAlive());
    EXPECT_EQ(add.TargetObject(), nullptr);

    Plain plain;
    auto plainHit = Callback<void()>::bind<&Plain::Hit>(&plain);
    plainHit();
    EXPECT_EQ(plain.hits, 1);
    EXPECT_TRUE(plainHit.IsAlive()) << "a plain target has no liveness of its own";

    freeCalls = 0;
    Callback<void()>::bind<&FreeFunction>()();
    EXPECT_EQ(freeCalls, 1);
    EXPECT_FALSE(Callback<void()>{}.IsAlive());
}

TEST_F(CallbackTest, LambdaTiedToAnOwnerDiesWithIt) {
    auto* go = engine::GameObject::Create("owner");
    auto tied = Callback<void()>::FromLambda(go, [] {});
    EXPECT_TRUE(tied.IsAlive());
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_FALSE(tied.IsAlive());
}

}  // namespace

namespace {

struct Clicker : engine::Behaviour {
    std::vector<Callback<void()>> handlers;

  protected:
    // Instantiate relies on this to redirect handlers whose target was copied too; the map leaves
    // other targets as they are.
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(handlers); }
};

TEST_F(CallbackTest, InstancedCopyCallsItsOwnTargets) {
    auto* original = engine::GameObject::Create("button");
    auto* counter = original->AddComponent<Counter>();
    auto* outside = engine::GameObject::Create("outside")->AddComponent<Counter>();
    auto* clicker = original->AddComponent<Clicker>();
    // One target lies inside the tree to be copied and one outside, so calling both copied
    // handlers shows both rules at once.
    clicker->handlers = {Callback<void()>::bind<&Counter::Hit>(counter),
                         Callback<void()>::bind<&Counter::Hit>(outside)};

    auto* copy = engine::GameObject::Instantiate(*original);
    for (auto& handler : copy->GetComponent<Clicker>()->handlers)
        handler();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1) << "a target inside the copied tree is the copy's";
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(outside->hits, 1) << "a target outside the tree stays";
}

}  // namespace
