// The touch pad through the engine's event system: a press, a drag and a release over it post the three
// aiming events with the pointer's positions; a press elsewhere posts nothing.
#include "battle/input/ButtonTouchListener.h"

#include <gtest/gtest.h>

#include "battle/balls/BallFixture.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

class ButtonTouchListenerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The bus is shared between tests, so it is cleared before and after each one to keep
        // foreign listeners out.
        GEM::instance()->Clear();
        engine::Canvas* canvas = UiDriver::BuildCanvas();
        pad = UiDriver::AddWidget<engine::Image>(canvas, "TouchPad", {1080, 1200}, {0, 0});
        pad->gameObject()->AddComponent<ButtonTouchListener>();
        // One frame runs before the first touch so that the new canvas and pad are in place.
        UiDriver::Frame();
    }
    void TearDown() override {
        GEM::instance()->Clear();
        EngineTest::TearDown();
    }
    engine::Image* pad = nullptr;
};

TEST_F(ButtonTouchListenerTest, PressDragAndReleasePostTheAimingEventsInOrder) {
    // The recorders have to exist before the drag, or its posts would go unnoted.
    BusRecorder<engine::PointerEventData> downs(GameEventEnum::launchBallDown);
    BusRecorder<engine::PointerEventData> moves(GameEventEnum::launchBallMove);
    BusRecorder<engine::PointerEventData> ups(GameEventEnum::launchBallUp);
    const engine::Vector2 from{540, 960};
    const engine::Vector2 to{740, 1160};
    UiDriver::Drag(from, to, 4);
    ASSERT_EQ(downs.posts.size(), 1u);
    EXPECT_EQ(std::get<0>(downs.posts[0]).position, from);
    // How many moves are posted depends on the steps of the drag, so just the last one is
    // compared, which has to reach the release point.
    EXPECT_FALSE(moves.posts.empty());
    EXPECT_EQ(std::get<0>(moves.posts.back()).position, to);
    ASSERT_EQ(ups.posts.size(), 1u);
    EXPECT_EQ(std::get<0>(ups.posts[0]).position, to);
}

TEST_F(ButtonTouchListenerTest, APressOutsideThePadPostsNothing) {
    BusRecorder<engine::PointerEventData> downs(GameEventEnum::launchBallDown);
    BusRecorder<engine::PointerEventData> ups(GameEventEnum::launchBallUp);
    // Same x as the press in the drag test, but y 60 lies outside the pad; neither the press nor
    // the release may be posted.
    UiDriver::TapAt({540, 60});
    EXPECT_TRUE(downs.posts.empty());
    EXPECT_TRUE(ups.posts.empty());
}

}  // namespace
}  // namespace zumzum::test
