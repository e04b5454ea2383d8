// The window's mouse and touches as the engine's pointer input.
#include "engine/sdl/PointerTranslator.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::PointerPhase;
using engine::Vector2;
using Seen = std::tuple<PointerPhase, int, Vector2>;

// Feeds mouse and finger events straight into a PointerTranslator and compares what the engine's
// input holds after the next frame. SetUp gives the sizes before any event, as positions are
// worked out from them. NextFrame runs the frame that takes in the waiting events, so a test sends
// first and reads afterwards.
class PointerTranslatorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointers_.SetSizes({540, 960}, {540, 960});
    }

    // The pointer events the engine took in the next frame: phase, pointer id and screen position.
    static std::vector<Seen> NextFrame() {
        Frames(1);
        std::vector<Seen> out;
        for (const engine::PointerInput& p : engine::EventSystem::current().input().framePointers())
            out.emplace_back(p.phase, p.pointerId, p.position);
        return out;
    }

    engine::PointerTranslator pointers_;
};

TEST_F(PointerTranslatorTest, TheMouseIsPointerZeroAtScreenPixels) {
    pointers_.Mouse(PointerPhase::Down, {100, 60}, false);
    pointers_.Mouse(PointerPhase::Move, {120, 80}, false);
    pointers_.Mouse(PointerPhase::Up, {120, 80}, false);
    // Window y runs down and screen y runs up, so 60 from the top becomes 960 - 60 = 900.
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{PointerPhase::Down, 0, {100, 900}},
                                              {PointerPhase::Move, 0, {120, 880}},
                                              {PointerPhase::Up, 0, {120, 880}}}));
    EXPECT_EQ(engine::Input::mousePosition(), Vector2(120, 880));

    // Mouse positions arrive in the first size and leave in the second. At double density x 100
    // becomes 200 and y becomes (960 - 60) * 2 = 1800.
    pointers_.SetSizes({540, 960}, {1080, 1920});
    pointers_.Mouse(PointerPhase::Down, {100, 60}, false);
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{PointerPhase::Down, 0, {200, 1800}}})) << "a dense drawable";
}

TEST_F(PointerTranslatorTest, EachTouchTakesTheLowestFreePointerAndCountsOnce) {
    // Finger positions are fractions of the window: 0.5 * 540 = 270 across and (1 - 0.25) * 960 =
    // 720 up.
    pointers_.Finger(PointerPhase::Down, 71, {0.5f, 0.25f});
    // The last argument marks a mouse event that a touch gave rise to. It repeats finger 71's
    // press at the same spot and must add no pointer.
    pointers_.Mouse(PointerPhase::Down, {270, 240}, true);
    pointers_.Finger(PointerPhase::Down, 72, {0.1f, 0.5f});
    pointers_.Finger(PointerPhase::Move, 71, {0.5f, 0.5f});
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{PointerPhase::Down, 0, {270, 720}},
                                              {PointerPhase::Down, 1, {54, 480}},
                                              {PointerPhase::Move, 0, {270, 480}}}));

    pointers_.Finger(PointerPhase::Up, 71, {0.5f, 0.5f});
    // Finger 72 still holds pointer 1, so the new finger gets 0, just freed by 71, and not 2.
    pointers_.Finger(PointerPhase::Down, 73, {1, 1});
    pointers_.Finger(PointerPhase::Move, 72, {0.2f, 0.5f});
    pointers_.Finger(PointerPhase::Up, 99, {0, 0});
    pointers_.Finger(PointerPhase::Move, 98, {0, 0});
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{PointerPhase::Up, 0, {270, 480}},
                                              {PointerPhase::Down, 0, {540, 0}},
                                              {PointerPhase::Move, 1, {108, 480}}}))
        << "a lifted finger frees its id; a finger never seen going down is ignored";
}

}  // namespace
}  // namespace zumzum::test
