#pragma once
// Test fixture: every test starts and ends with a fresh engine world and drives frames with a fixed dt.
#include <gtest/gtest.h>

#include "engine/time/Engine.h"

namespace zumzum::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    /// Runs n frames of dt real seconds each.
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Tick(dt);
    }
};

}  // namespace zumzum::test
