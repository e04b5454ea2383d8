#pragma once
// Tests of the game scene as the window and the autoplay build it: the shipped templates and tables, a
// 540x960 screen, and the canvas metrics put back after each test.
#include "engine/device/Screen.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum::test {

class SceneFixture : public EngineTest {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        CanvasWidth::ResetMetrics();
        EngineTest::TearDown();
    }
};

}  // namespace zumzum::test
