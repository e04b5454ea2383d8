/*
 * Checks two value types: a map that iterates in order of first insertion, and a curve that
 * interpolates between keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/OrderedMap.h"

namespace {

TEST(OrderedMap, ReplacedKeyKeepsItsFirstPosition) {
    engine::OrderedMap<std::string, int> map;
    map.Set("b", 1);
    map.Set("a", 2);
    // Replaces 1 by 3 in place, so b stays ahead of a; only a new key such as c goes to the end.
    map.Set("b", 3);
    map["c"] = 4;
    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 3}, {"a", 2}, {"c", 4}}));
    EXPECT_TRUE(map.Erase("b"));
    EXPECT_FALSE(map.Erase("b"));
    EXPECT_EQ(*map.Find("c"), 4);
    EXPECT_EQ(map.Find("b"), nullptr);
    EXPECT_EQ(map.begin()->first, "a");
}

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
    engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 10);
    const struct {
        float t, expected;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {0.5f, 5}, {1, 10}, {2, 10}};
    for (const auto& c : cases)
        EXPECT_NEAR(linear.Evaluate(c.t), c.expected, 1e-5) << c.t;

    // Flat tangents: an ease in-out whose midpoint is exactly halfway.
    engine::AnimationCurve ease({{1, 1, 0, 0}, {0, 0, 0, 0}});
    // The keys were given with time 1 before time 0, so the curve must order them itself. Between
    // flat tangents the value is 3t² - 2t³: 0.5 at the middle, but only 0.028 at 0.1.
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
