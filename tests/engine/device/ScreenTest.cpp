/*
 * Checks the default portrait size, its return after an engine reset, and the limits kept on the
 * size and the safe area.
 */
#include "engine/device/Screen.h"

#include <gtest/gtest.h>

#include "engine/time/Engine.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ScreenTest : public zumzum::test::EngineTest {};

TEST_F(ScreenTest, DefaultsToPortraitAndComesBackWithAFreshEngine) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSize(720, 1600);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1600})) << "a new size makes the whole screen safe";
    Engine::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST_F(ScreenTest, SafeAreaStaysOnTheScreen) {
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 60, 1080, 2200});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 2200}));
    Screen::SetSafeArea({-10, 100, 2000, 5000});
    // The left edge moves from -10 to 0 and the width is cut to 1080. Starting at 100, only 2340 -
    // 100 = 2240 of the height is left.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 100, 1080, 2240}));
    // A negative size is raised to zero.
    Screen::SetSize(-5, 100);
    EXPECT_EQ(Screen::width(), 0);
}

}  // namespace
}  // namespace engine
