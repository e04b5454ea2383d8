#pragma once
// Test fixture for the window build: a fresh engine and a hidden 540x960 window on a display of its own
// (VirtualDisplay::Shared); the test skips when no window can be had.
#include <memory>

#include "engine/sdl/SdlWindow.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace zumzum::test {

class OffscreenWindowTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!VirtualDisplay::Shared().available()) GTEST_SKIP() << "no display and no Xvfb";
        window_ = engine::SdlWindow::Open({.title = "test", .width = 540, .height = 960, .hidden = true});
        if (!window_) GTEST_SKIP() << "no window can be opened";
    }
    /// The engine goes first: what it holds (a renderer on the window, say) may still use the window.
    void TearDown() override {
        EngineTest::TearDown();
        window_.reset();
    }

    std::unique_ptr<engine::SdlWindow> window_;
};

}  // namespace zumzum::test
