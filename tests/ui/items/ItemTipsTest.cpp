// Toasts rise and grow over 0.4 s and go after 1.2 s of real time, also while the game is paused.
#include "ui/items/ItemTips.h"

#include <gtest/gtest.h>

#include "TipsInfo.gen.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace zumzum::test {
namespace {

// Shows toasts by table id and reads their number, text, position and scale straight from the tips
// layer, whose children they are. Time advances in 0.05 s frames, and the checks sit just before
// and just after the moments a toast should change.
class ItemTipsTest : public UiFixture {
  protected:
    static int ToastCount() { return LayerControl::Tips->childCount(); }
    static engine::Transform* Toast(int index) { return LayerControl::Tips->GetChild(index); }
};

TEST_F(ItemTipsTest, AToastRunsInRealTimeAtAnyTimeScale) {
    // The second pass runs paused and needs the first to leave the layer empty, as it expects
    // exactly one toast again.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        ItemTips::Show(5);
        ASSERT_EQ(ToastCount(), 1);
        engine::Transform* toast = Toast(0);
        EXPECT_EQ(toast->gameObject()->GetComponentInChildren<engine::Text>()->text(),
                  TipsInfo::GetInfoById(5)->m_Tips);
        EXPECT_EQ(toast->localPosition(), (engine::Vector3{0, 300, 0}));
        EXPECT_FLOAT_EQ(toast->localScale().x, 0.5f);
        Step(4);  // 0.2 s
        // The whole rise is 460 - 300 = 160, so 80 is half of it.
        EXPECT_GT(toast->localPosition().y, 300 + 80) << "eased: more than half the way after half the time";
        Step(4);  // 0.4 s
        EXPECT_EQ(toast->localPosition(), (engine::Vector3{0, 460, 0}));
        EXPECT_FLOAT_EQ(toast->localScale().x, 1);
        Step(15);  // 1.15 s
        EXPECT_EQ(ToastCount(), 1) << "still shown";
        // 23 frames are 1.15 s, and these two make 1.25 s.
        Step(2);
        EXPECT_EQ(ToastCount(), 0) << "gone after 1.2 s";
    }
}

TEST_F(ItemTipsTest, TwoRefusalsInARowShowTwoToastsThatEachLeaveOnTheirOwn) {
    ItemTips::Show(14);
    Step(4);
    ItemTips::Show(14);
    EXPECT_EQ(ToastCount(), 2);
    EXPECT_EQ(Toast(1)->GetSiblingIndex(), 1) << "the later one draws over the earlier";
    // The first toast is now 25 frames or 1.25 s old and gone; the second is 21 frames or 1.05 s
    // old and stays until the next four.
    Step(21);
    EXPECT_EQ(ToastCount(), 1);
    Step(4);
    EXPECT_EQ(ToastCount(), 0);
}

TEST_F(ItemTipsTest, AnIdWithoutARowShowsNothing) {
    ItemTips::Show(9999);
    Step();
    EXPECT_EQ(ToastCount(), 0);
}

}  // namespace
}  // namespace zumzum::test
