// Switching lists of objects on and off.
#include "foundation/utils/ActivationOps.h"

#include <gtest/gtest.h>

#include "ObjectHelperFixture.h"

namespace zumzum::test {
namespace {

class ActivationOpsTest : public ObjectHelperTest {
  protected:
    /// n objects, all switched on.
    static GameObjectList Segments(int n) {
        GameObjectList list;
        for (int i = 0; i < n; ++i)
            list.emplace_back(Node("Segment" + std::to_string(i)));
        return list;
    }
    // Reads through each entry, so it suits only lists without absent objects. The test that
    // destroys a segment looks at single elements instead.
    static std::vector<bool> Flags(const GameObjectList& list) {
        std::vector<bool> flags;
        for (const auto& go : list)
            flags.push_back(go->activeSelf());
        return flags;
    }
};

TEST_F(ActivationOpsTest, SetActiveSkipsAbsentObjects) {
    engine::GameObject* first = Node("First");
    engine::Ref<engine::GameObject> second = Node("Second");
    engine::Ref<engine::GameObject> gone = Node("Gone");
    engine::Object::Destroy(gone.Get());
    // Lets the destruction take effect, so that gone is a handle to a freed object in the calls
    // below.
    Frames(1);
    // Raw pointers, handles, a handle to a freed object and a plain nullptr can be mixed in one
    // call; the absent ones are passed over and the others still switched.
    Commonfun::SetActive(false, first, second, gone, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    CommonFunction::SetActive2(true, first->transform(), engine::Ref<engine::Transform>());
    EXPECT_TRUE(first->activeSelf());
    Commonfun::SetActive3(true, {second, gone});
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(ActivationOpsTest, ShowItemSwitchesOnOneElementOnly) {
    GameObjectList list = Segments(3);
    Commonfun::ShowItem(list, 1);
    EXPECT_EQ(Flags(list), (std::vector<bool>{false, true, false}));
    // An index one past the end is no error: nothing matches it, so all elements are switched off.
    CommonFunction::ShowItem(list, 3);
    EXPECT_EQ(Flags(list), (std::vector<bool>{false, false, false}));
    // Here an empty entry is not skipped as in SetActive but throws, so the list must be complete.
    list.emplace_back(nullptr);
    EXPECT_THROW(Commonfun::ShowItem(list, 0), engine::MissingReference);
}

// Holds a plain function pointer, so that the versions of both classes run through the same table.
struct ProgressCase {
    void (*set)(const GameObjectList&, float);
    float progress;
    std::vector<bool> on;
};

TEST_F(ActivationOpsTest, ProgressBarsOfFourSegments) {
    // The first form switches on the leading progress * 4 segments, rounded down: 0.49 gives 1.96
    // and so one segment, 0.5 gives two. The second form switches the same number off and leaves
    // the rest on. Values below 0 act like 0, and 7 acts like 1.
    const ProgressCase cases[] = {
        {&Commonfun::SetObjcetProgress, 0.5f, {true, true, false, false}},
        {&Commonfun::SetObjcetProgress, 0.49f, {true, false, false, false}},
        {&Commonfun::SetObjcetProgress, 1.0f, {true, true, true, true}},
        {&CommonFunction::SetObjcetProgress, 7.0f, {true, true, true, true}},
        {&Commonfun::SetObjcetProgress, 0.0f, {false, false, false, false}},
        {&Commonfun::SetObjcetProgress, -1.0f, {false, false, false, false}},
        {&Commonfun::SetObjcetProgress2, 0.0f, {true, true, true, true}},
        {&CommonFunction::SetObjcetProgress2, -3.0f, {true, true, true, true}},
        {&Commonfun::SetObjcetProgress2, 0.5f, {false, false, true, true}},
        {&Commonfun::SetObjcetProgress2, 1.0f, {false, false, false, false}},
    };
    for (const ProgressCase& c : cases) {
        // A fresh list for each case starts with all segments on, so no result can be left over
        // from the case before.
        GameObjectList list = Segments(4);
        c.set(list, c.progress);
        EXPECT_EQ(Flags(list), c.on) << "progress " << c.progress;
    }
}

TEST_F(ActivationOpsTest, ProgressByIndexAndAbsentSegments) {
    GameObjectList list = Segments(4);
    // The index is a count of segments to switch on, not the position of the last one: 0 gives
    // none and 3 gives the first three.
    Commonfun::SetObjcetProgressIndex(list, 0);
    EXPECT_EQ(Flags(list), (std::vector<bool>{false, false, false, false}));
    CommonFunction::SetObjcetProgressIndex(list, 3);
    EXPECT_EQ(Flags(list), (std::vector<bool>{true, true, true, false}));

    // Segment 2 is still on from the call above. Half of four is two, which covers positions 0 and
    // 1; position 1 is absent, and its share must not pass to segment 2, which has to go off.
    engine::Object::Destroy(list[1].Get());
    Frames(1);
    Commonfun::SetObjcetProgress(list, 0.5f);
    EXPECT_TRUE(list[0]->activeSelf());
    EXPECT_FALSE(list[2]->activeSelf()) << "the segment count still includes the absent one";
}

}  // namespace
}  // namespace zumzum::test
