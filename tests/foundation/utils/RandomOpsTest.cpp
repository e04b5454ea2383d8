/*
 * Tests random choices by replaying them: the shared generator is seeded, the expected draw is
 * made directly, and the function under test runs again from the same seed. The comparison holds
 * only if the function makes the same kind of draws in the same order, so an extra or reordered
 * draw breaks these tests. Loops over seeds spread the cases over many draws. Where the draw
 * itself is not pinned, as for colours and shuffles, the tests check properties of the result.
 */
#include "foundation/utils/RandomOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {
using engine::Random;
using Ints = std::vector<int>;

// Seeds the shared generator and runs `draw`: running the operation and a replay of the draws it should
// make from the same seed must agree.
template <class Draw>
auto Seeded(uint32_t seed, Draw draw) {
    // The generator is global, so seeding on each call cuts the result off from any draws made
    // before it.
    Random::InitState(seed);
    return draw();
}

// Enough seeds for all six draws of the weight-list test to turn up, which that test asserts.
constexpr uint32_t kSeeds = 300;

// The winner is the first index whose running sum is at least the draw. Weights 2, -2, 4 have the
// sums 2, 0, 4, so draw 1 gives index 0 and draw 3 gives index 2. If no sum reaches the draw, the
// result is -1.
TEST(RandomOps, WeightedIndexForEachDraw) {
    const struct {
        Ints weights;
        long long draw;
        int index;
    } cases[] = {
        {{0, 0, 5}, 0, 0}, {{0, 0, 5}, 1, 2},  {{0, 0, 5}, 5, 2},  // index 1 can never win
        {{1, 1}, 0, 0},    {{1, 1}, 1, 0},     {{1, 1}, 2, 1},     // two chances in three for index 0
        {{3}, 3, 0},       {{}, 0, -1},        {{-1, -2}, 0, -1},  // nothing reached
        {{-1, 5}, 0, 1},   {{2, -2, 4}, 1, 0}, {{2, -2, 4}, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(random_ops::IndexForDraw(c.weights, c.draw), c.index) << "draw " << c.draw;
}

// The draw covers 0 to the sum, both included, which is six values for a sum of 5. Draw 0 goes to
// index 0 although its weight is 0. Index 1 adds nothing to the running sum and so cannot win.
TEST(RandomOps, WeightListDrawsFromZeroToTheSumInclusive) {
    const Ints weights{0, 0, 5};
    const std::vector<char> items{'a', 'b', 'c'};
    std::set<int> draws;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        int a = Seeded(seed, [] { return Random::Range(0, 6); });
        draws.insert(a);
        int index = Seeded(seed, [&] { return CommonFunction::RandomListByWeightList(items, weights); });
        EXPECT_EQ(index, random_ops::IndexForDraw(weights, a));
        EXPECT_NE(index, 1);
    }
    // Shows that the integer Range leaves out its upper bound: 6 is not drawn, and the sum 5 is.
    EXPECT_EQ(draws, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

// The weights 0.5 and 2.7 count as 0 and 2, so the draw runs from 0 to 2. Draw 0 picks the first
// item, and draws 1 and 2 the second. A weight too large for an int is held at the largest int.
TEST(RandomOps, FloatWeightsAreCutTowardZero) {
    EXPECT_EQ(random_ops::TruncatedWeights({0.5f, 2.7f, -1.9f, 3e12f}), (Ints{0, 2, -1, 2147483647}));
    const std::vector<float> weights{0.5f, 2.7f};
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        int a = Seeded(seed, [] { return Random::Range(0, 3); });
        EXPECT_EQ(Seeded(seed,
                         [&] {
                             return CommonFunction::RandomListByWeightList(Ints{7, 8}, weights);
                         }),
                  a == 0 ? 0 : 1);
    }
}

// Lists of different lengths give 0 silently, while weights that no draw can reach give 0 with an
// error line. Since 0 is also a valid index, the result alone does not tell a caller that the
// choice failed.
TEST(RandomOps, WeightListFailuresGiveZero) {
    {
        test::LogCapture log;
        Random::InitState(9);
        EXPECT_EQ(CommonFunction::RandomListByWeightList(Ints{1, 2}, Ints{5}), 0);
        EXPECT_TRUE(log.lines.empty());
        // If the call above had drawn, the generator would have moved on and this value would not
        // be the first one after seed 9.
        int next = Random::Range(0, 1000000);
        EXPECT_EQ(next, Seeded(9, [] { return Random::Range(0, 1000000); }));  // nothing was drawn
    }
    for (const Ints& weights : {Ints{}, Ints{-1, -2}}) {
        test::LogCapture log;
        // Passing the weights as the items too keeps the lengths equal, so the call gets past the
        // length check.
        EXPECT_EQ(CommonFunction::RandomListByWeightList(weights, weights), 0);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, "未能成功随机");
    }
}

// Keys are tried in the order the dictionary enumerates them. In `halves` key 30 was set first and
// owns the draws below 0.5; a std::map would put 10 there. Zero weights are placed first and last
// because the facades treat a leading one differently.
TEST(RandomOps, KeyByWeightFollowsTheDictionaryOrder) {
    std::map<int, int> zeroLast{{10, 3}, {20, 0}};
    engine::OrderedMap<int, int> zeroFirst;
    zeroFirst.Set(20, 0);
    zeroFirst.Set(10, 3);
    engine::OrderedMap<int, int> halves;
    halves.Set(30, 1);
    halves.Set(10, 1);
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Random::InitState(seed);
        EXPECT_EQ(Commonfun::RandomKeyByWeight(zeroLast), 10);
        EXPECT_EQ(CommonFunction::RandomKeyByWeight(zeroLast), 10);  // 20's share adds nothing
        EXPECT_EQ(Commonfun::RandomKeyByWeight(zeroFirst), 10);
        float r = Seeded(seed, [] { return Random::Range(0.0f, 1.0f); });
        EXPECT_EQ(Seeded(seed, [&] { return CommonFunction::RandomKeyByWeight(halves); }),
                  r < 0.5f ? 30 : 10);
        // CommonFunction keeps the zero weight first (fraction 0, never above r): 10 wins unless r lands on
        // the last fraction, when the first key is given.
        EXPECT_EQ(Seeded(seed, [&] { return CommonFunction::RandomKeyByWeight(zeroFirst); }),
                  r < 1.0f ? 10 : 20);
    }
}

// RandomSucceed compares a percentage with a draw from 0 to 100, so 100 succeeds on every draw.
// isRandomHit scales its chance to 10000 and hits when the draw is not above it: 0.5 hits up to
// 5000, and a chance of 0 still hits on draw 0.
TEST(RandomOps, ChancesAndHits) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Random::InitState(seed);
        EXPECT_TRUE(Commonfun::RandomSucceed(100));
        EXPECT_TRUE(CommonFunction::isRandomHit(1, 7));
        float percent = Seeded(seed, [] { return Random::Range(0.0f, 100.0f); });
        EXPECT_EQ(Seeded(seed, [] { return CommonFunction::RandomSucceed(30); }), 30 >= percent);
        int hitDraw = Seeded(seed, [] { return Random::Range(0, 10001); });
        EXPECT_EQ(Seeded(seed, [] { return CommonFunction::isRandomHit(0, 1); }), hitDraw == 0);
        EXPECT_EQ(Seeded(seed, [] { return CommonFunction::isRandomHit(0.5f, 1); }), hitDraw <= 5000);
    }
}

TEST(RandomOps, SwingPointsAndColours) {
    Random::InitState(4);
    // A swing of 0 returns the value without using the generator, so adding such a call does not
    // shift later draws.
    EXPECT_EQ(Commonfun::RandomSwing(7.5f, 0), 7.5f);
    int next = Random::Range(0, 1000000);
    EXPECT_EQ(next, Seeded(4, [] { return Random::Range(0, 1000000); }));  // nothing was drawn
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        float swing = Seeded(seed, [] { return Random::Range(-2.0f, 2.0f); });
        EXPECT_EQ(Seeded(seed, [] { return CommonFunction::RandomSwing(10, 2); }), 10 + swing);

        engine::Vector2 point = Seeded(seed, [] {
            // x is drawn in a statement of its own because C++ does not fix the order in which
            // arguments are evaluated. The rectangle 1, 2, 3, 5 is a corner and a size, hence the
            // ranges 1..4 and 2..7.
            float x = Random::Range(1.0f, 4.0f);
            return engine::Vector2(x, Random::Range(2.0f, 7.0f));
        });
        EXPECT_EQ(Seeded(seed, [] { return CommonFunction::RandomPointOnRect({1, 2, 3, 5}); }), point);

        // The colour is not replayed. Its channels must be whole steps of 1/255 no higher than
        // 254, so full white does not occur, and alpha is 1.
        engine::Color colour = CommonFunction::RandomColor();
        EXPECT_EQ(colour.a, 1);
        for (float channel : {colour.r, colour.g, colour.b}) {
            float steps = channel * 255;
            EXPECT_EQ(steps, std::round(steps));
            EXPECT_LE(steps, 254);
        }
    }
}

// The points spread in x and y only and keep the origin's z. The bound is slightly above the
// radius 4 to allow for float rounding.
TEST(RandomOps, CircularPointsLieOnTheDisc) {
    const engine::Vector3 origin{5, -3, 2};
    std::vector<engine::Vector3> points = Commonfun::RandonCircular(origin, 4, 200);
    ASSERT_EQ(points.size(), 200u);
    for (engine::Vector3 p : points) {
        EXPECT_LE(engine::Vector3::Distance(p, origin), 4.0001f);
        EXPECT_EQ(p.z, origin.z);
    }
    engine::Vector3 first = Seeded(3, [&] {
        double u = Random::Range(0.0f, 1.0f);
        double angle = Random::Range(0.0f, 1.0f) * 2 * 3.141592653589793;
        // The square root spreads the points evenly over the area; without it they would crowd
        // towards the centre. The radius is drawn before the angle, and the replay must keep that
        // order and the double arithmetic to match exactly.
        double d = std::sqrt(u) * 4;
        return origin + engine::Vector3(static_cast<float>(d * std::cos(angle)),
                                        static_cast<float>(d * std::sin(angle)));
    });
    EXPECT_EQ(Seeded(3, [&] { return Commonfun::RandonCircular(origin, 4, 1); }).at(0), first);
    EXPECT_TRUE(Commonfun::RandonCircular(origin, 4, 0).empty());
}

TEST(RandomOps, IndexByProgressAndWeight) {
    const std::vector<float> progress{0.25f, 0.5f, 1};
    const Ints cumulative{2, 5, 10};
    // The comparison is strict, so a draw equal to the last entry lies below none of them and
    // falls back to index 0.
    auto firstAbove = [](const auto& list, float r) {
        for (size_t i = 0; i < list.size(); ++i)
            if (r < list[i]) return static_cast<int>(i);
        return 0;
    };
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        float unit = Seeded(seed, [] { return Random::Range(0.0f, 1.0f); });
        EXPECT_EQ(Seeded(seed, [&] { return Commonfun::RandomIndexByProgress(progress); }),
                  firstAbove(progress, unit));
        EXPECT_EQ(Seeded(seed,
                         [&] {
                             // RandomIndexByWeight2 takes plain weights: 1, 1, 2 becomes the
                             // fractions 0.25, 0.5, 1, the same list as `progress`.
                             // RandomIndexByWeight below expects sums that are already cumulative
                             // and draws up to the last one, 10.
                             return CommonFunction::RandomIndexByWeight2(Ints{1, 1, 2});
                         }),
                  firstAbove(progress, unit));
        float upTo10 = Seeded(seed, [] { return Random::Range(0.0f, 10.0f); });
        EXPECT_EQ(Seeded(seed, [&] { return CommonFunction::RandomIndexByWeight(cumulative); }),
                  firstAbove(cumulative, upTo10));
    }
    EXPECT_EQ(Commonfun::RandomIndexByProgress({}), 0);
}

// The shares are scaled to 100000: key 1 owns the draws below 20000, and key 2 the next 30000. The
// shares add up to only 0.5, so the fallback for higher draws is part of what is checked.
TEST(RandomOps, IdxByDictSpansShares) {
    std::map<int, float> shares{{1, 0.2f}, {2, 0.3f}};
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        int a = Seeded(seed, [] { return Random::Range(0, 100000); });
        int expected = a < 20000 ? 1 : 2;  // above 50000 no span holds it: the number of entries, 2
        EXPECT_EQ(Seeded(seed, [&] { return CommonFunction::RandomIdxByDict(shares, 1); }), expected);
    }
    // The keys have to run on from 1 without a gap; with 1 and 3 the call throws.
    std::map<int, float> gap{{1, 0.5f}, {3, 0.5f}};
    EXPECT_THROW(CommonFunction::RandomIdxByDict(gap, 1), std::out_of_range);
}

TEST(RandomOps, UniformChoices) {
    const Ints list{10, 20, 30, 40};
    std::map<std::string, int> dic{{"a", 1}, {"b", 2}, {"c", 3}};
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        int at = Seeded(seed, [] { return Random::Range(0, 4); });
        EXPECT_EQ(Seeded(seed, [&] { return CommonFunction::RandomItemByList(list); }), list[at]);
        int key = Seeded(seed, [] { return Random::Range(0, 3); });
        EXPECT_EQ(Seeded(seed, [&] { return Commonfun::RandomDicValue(dic); }), key + 1);

        // Replays drawing without repetition: a picked item is erased, so the next range is one
        // shorter and the remaining items keep their order.
        Ints two = Seeded(seed, [&] {
            Ints left = list, drawn;
            for (int i = 0; i < 2; ++i) {
                int pick = Random::Range(0, static_cast<int>(left.size()));
                drawn.push_back(left[pick]);
                left.erase(left.begin() + pick);
            }
            return drawn;
        });
        EXPECT_EQ(Seeded(seed, [&] { return Commonfun::RandomListByList(list, 2); }), two);
        // Sorting shows that the shuffle neither loses nor doubles an item; the shuffled order
        // itself is not checked.
        Ints shuffled = CommonFunction::RandomDisturbList(list);
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, list);
    }
    // Asking for at least as many items as there are returns the list as it stands, and a negative
    // count gives none.
    EXPECT_EQ(Commonfun::RandomListByList(list, 4), list);  // in order, not shuffled
    EXPECT_EQ(Commonfun::RandomListByList(list, 9), list);
    EXPECT_EQ(Commonfun::RandomListByList(list, -1), Ints{});
    // An empty container has no item to return, so both functions throw instead of giving a
    // default.
    EXPECT_THROW(CommonFunction::RandomItemByList(Ints{}), std::out_of_range);
    EXPECT_THROW(Commonfun::RandomDicValue(std::map<int, int>{}), std::out_of_range);
}

}  // namespace
}  // namespace zumzum
