/*
 * Checks the bounds of the integer and float draws and that a seed fixes the sequence. Each test
 * seeds the shared generator itself, so test order does not matter.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using engine::Random;

TEST(Random, IntRangeExcludesUpperEndAndFloatRangeIncludesBoth) {
    Random::InitState(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty or reversed integer range gives its first argument back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, SameSeedSameDraws) {
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    float b = Random::value();
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::value(), b);
}
