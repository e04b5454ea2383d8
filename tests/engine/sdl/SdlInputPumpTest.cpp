// The window's mouse and touch events as the engine's pointer input.
#include "engine/sdl/SdlInputPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "support/OffscreenWindowTest.h"

namespace zumzum::test {
namespace {

using engine::PointerPhase;
using engine::Vector2;

// Builds SDL events by hand, hands them to an SdlInputPump and compares the pointer events the
// engine holds after one frame. Mouse and Finger fill the part of the event that belongs to its
// type, and FramePointers passes the events on in order and runs the frame. Handle returns true
// for the pointer events and false for those that close the window, so the closing test calls it
// directly.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        // SDL_Event is a union whose members all begin with the type, so assigning a whole member
        // writes the type again and has to repeat it.
        event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
    } else {
        // The state field stays 0 for presses as well as releases, so only the event type tells
        // them apart.
        event.button = {type, 0, 0, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
    }
    return event;
}

// The position is a fraction of the window from 0 to 1, not pixels as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlInputPumpTest : public OffscreenWindowTest {
  protected:
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        // There is no window to build on when the base has skipped. Each test gets a new pump, so
        // no finger is held over from another test.
        if (!IsSkipped()) pump_ = std::make_unique<engine::SdlInputPump>(*window_);
    }

    // The pointer events the engine saw in the next frame: phase, pointer id and position.
    std::vector<std::tuple<PointerPhase, int, Vector2>> FramePointers(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events)
            EXPECT_TRUE(pump_->Handle(event));
        Frames(1);
        std::vector<std::tuple<PointerPhase, int, Vector2>> out;
        for (const engine::PointerInput& p : engine::EventSystem::current().input().framePointers())
            out.emplace_back(p.phase, p.pointerId, p.position);
        return out;
    }

    std::unique_ptr<engine::SdlInputPump> pump_;
};

TEST_F(SdlInputPumpTest, TheMouseIsPointerZeroAtScreenPixels) {
    auto seen = FramePointers({Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), Mouse(SDL_MOUSEMOTION, 120, 80),
                               Mouse(SDL_MOUSEBUTTONUP, 120, 80)});
    using Seen = std::tuple<PointerPhase, int, Vector2>;
    // SDL counts y from the top and the engine from the bottom: 960 - 60 = 900.
    EXPECT_EQ(seen, (std::vector<Seen>{{PointerPhase::Down, 0, {100, 900}},
                                       {PointerPhase::Move, 0, {120, 880}},
                                       {PointerPhase::Up, 0, {120, 880}}}));
    EXPECT_EQ(engine::Input::mousePosition(), Vector2(120, 880));

    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // Mouse always fills in the left button, so it is replaced afterwards. The pump still returns
    // true for this event, as FramePointers checks, but no pointer comes of it.
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_TRUE(FramePointers({right}).empty()) << "only the left button presses";
}

TEST_F(SdlInputPumpTest, EachTouchTakesTheLowestFreePointerAndCountsOnce) {
    using Seen = std::tuple<PointerPhase, int, Vector2>;
    // Four events give three pointers: the mouse press marked SDL_TOUCH_MOUSEID is SDL's copy of
    // finger 71's touch, at the same spot (270, 720).
    EXPECT_EQ(
        FramePointers({Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f),
                       Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID),
                       Finger(SDL_FINGERDOWN, 72, 0.1f, 0.5f), Finger(SDL_FINGERMOTION, 71, 0.5f, 0.5f)}),
        (std::vector<Seen>{{PointerPhase::Down, 0, {270, 720}},
                           {PointerPhase::Down, 1, {54, 480}},
                           {PointerPhase::Move, 0, {270, 480}}}));
    // The pump remembers fingers between calls: 72 is still down as pointer 1, so 73 takes the 0
    // that 71 has just given up. Its corner (1, 1) is the bottom right, screen (540, 0).
    EXPECT_EQ(FramePointers({Finger(SDL_FINGERUP, 71, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 73, 1, 1),
                             Finger(SDL_FINGERUP, 99, 0, 0)}),
              (std::vector<Seen>{{PointerPhase::Up, 0, {270, 480}}, {PointerPhase::Down, 0, {540, 0}}}))
        << "a lifted finger frees its id; a finger never seen going down is ignored";
}

TEST_F(SdlInputPumpTest, ClosingTheWindowEndsThePump) {
    // SDL reports the end in two ways, a quit for the whole program and a close for one window,
    // and either alone must stop the pump.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(pump_->Handle(quit));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(pump_->Handle(close));
}

}  // namespace
}  // namespace zumzum::test
