// Callback helpers, clip lengths by name, the behaviour-tree comparison and plain reference tests.
#include "foundation/utils/CallbackOps.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

// Hit and Miss move the same number in opposite directions, so one wrongly chosen callback changes
// the total.
struct Counter : engine::Behaviour {
    int calls = 0;
    void Hit() { ++calls; }
    void Miss() { --calls; }
};

class CallbackOpsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
        hit = engine::Callback<void()>::bind<&Counter::Hit>(counter);
        miss = engine::Callback<void()>::bind<&Counter::Miss>(counter);
    }
    // A plain pointer to a component that belongs to its object; it must not be read once that
    // object is destroyed.
    Counter* counter = nullptr;
    engine::Callback<void()> hit, miss;
};

TEST_F(CallbackOpsTest, RemoveActionTakesTheLastEqualEntry) {
    std::vector<engine::Callback<void()>> action = {hit, miss, hit};
    // A newly bound callback is passed on purpose: entries match by target and method, not by
    // identity. Removing the first match instead would leave miss before hit.
    Commonfun::RemoveAction(engine::Callback<void()>::bind<&Counter::Hit>(counter), action);
    EXPECT_EQ(action, (std::vector<engine::Callback<void()>>{hit, miss}));
    // An unset callback matches nothing, so the list keeps its two entries.
    CommonFunction::RemoveAction(engine::Callback<void()>(), action);
    EXPECT_EQ(action.size(), 2u);
}

TEST_F(CallbackOpsTest, InvokedCallbacksNeedALiveTarget) {
    // The flag picks the first callback if true and the second if false. Both calls should reach
    // hit, and with the direct call that makes 3; one call to miss would leave 1.
    Commonfun::InvokeAction(true, hit, miss);
    Commonfun::InvokeAction(false, miss, hit);
    CommonFunction::InvokeVoidDelegate(hit);
    EXPECT_EQ(counter->calls, 3);
    // The chosen callback is unset, and the other one is not used in its place.
    Commonfun::InvokeAction(true, engine::Callback<void()>(), hit);
    Commonfun::InvokeVoidDelegate(engine::Callback<void()>());
    EXPECT_EQ(counter->calls, 3) << "an unset callback is not called";

    engine::Object::Destroy(counter->gameObject());
    Frames(1);
    // The callback is still set but its target is gone. The count is not checked, because reading
    // it would go through the destroyed counter.
    EXPECT_NO_THROW(Commonfun::InvokeVoidDelegate(hit));
}

TEST_F(CallbackOpsTest, ClipLengthsByNameInClipOrder) {
    auto clip = [](const char* name, float length) {
        return std::make_shared<const engine::AnimationClip>(name, length,
                                                             std::vector<engine::AnimationEvent>{});
    };
    engine::OrderedMap<std::string, float> lengths;
    // The map is emptied before it is filled, so an old entry must not survive, not even when the
    // clip list is empty.
    lengths.Set("stale", 9);
    // The missing clip is skipped. The second "idle" overwrites the length but keeps the place of
    // the first, so idle comes before hit with a length of 2.
    Commonfun::ReSolveAnimationClipsLengthToDic(
        {clip("idle", 1), clip("hit", 0.5f), nullptr, clip("idle", 2)}, lengths);
    std::vector<std::pair<std::string, float>> entries(lengths.begin(), lengths.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, float>>{{"idle", 2}, {"hit", 0.5f}}));
    CommonFunction::ReSolveAnimationClipsLengthToDic({}, lengths);
    EXPECT_TRUE(lengths.empty());
}

TEST_F(CallbackOpsTest, BehaviourTreeComparisons) {
    struct Case {
        CompareType type;
        bool below, same, above;  // current 1, 2 and 3 against target 2
    };
    // The current value is the left operand and the target the right one, so Greater is true only
    // for 3 against 2. A value outside the enumeration makes each comparison false and does not
    // throw.
    const Case cases[] = {
        {CompareType::Greater, false, false, true},         {CompareType::Less, true, false, false},
        {CompareType::Equal, false, true, false},           {CompareType::GreaterEqual, false, true, true},
        {CompareType::LessEqual, true, true, false},        {CompareType::NotEqual, true, false, true},
        {static_cast<CompareType>(9), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Commonfun::HehaviorTreeCompare(c.type, 1, 2), c.below) << ToString(c.type);
        EXPECT_EQ(CommonFunction::HehaviorTreeCompare(c.type, 2, 2), c.same) << ToString(c.type);
        EXPECT_EQ(Commonfun::HehaviorTreeCompare(c.type, 3, 2), c.above) << ToString(c.type);
    }
}

TEST_F(CallbackOpsTest, PlainReferenceTests) {
    engine::Ref<engine::GameObject> freed = engine::GameObject::Create("Freed");
    engine::Object::Destroy(freed.Get());
    Frames(1);
    // Only a null handle or pointer makes the test fail. A handle to a freed object passes, so a
    // true result does not mean that the object can be used, and a plain value such as 5 counts as
    // given.
    EXPECT_TRUE(Commonfun::IsTargetNotNull(engine::Ref<Counter>(counter), freed, 5))
        << "a freed object's handle still counts as given";
    EXPECT_FALSE(CommonFunction::IsTargetNotNull(engine::Ref<Counter>(counter), engine::Ref<Counter>()));
    EXPECT_FALSE(Commonfun::IsTargetNotNull(static_cast<Counter*>(nullptr)));

    EXPECT_TRUE(Commonfun::IsObjectLength(std::vector<std::any>{1, std::string("a")}, 2));
    EXPECT_FALSE(Commonfun::IsObjectLength(std::vector<std::any>{1}, 2));
    // The argument must hold a list of std::any; a list of int is refused however long it is, and
    // so is an empty std::any, even for a length of 0.
    EXPECT_FALSE(CommonFunction::IsObjectLength(std::vector<int>{1, 2, 3}, 1)) << "another element type";
    EXPECT_FALSE(Commonfun::IsObjectLength(std::any(), 0));
}

}  // namespace
}  // namespace zumzum::test
