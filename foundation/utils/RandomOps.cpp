/*
 * Turns draws from the engine's shared generator into chances, points, colours, weighted indices
 * and shuffled positions. The choosers work on weights and positions alone, and the header's
 * templates map the result back to elements or keys. Each draw advances the one generator, so
 * adding, dropping or reordering draws changes the values that later callers get.
 */
#include "foundation/utils/RandomOps.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/utils/ProgressOps.h"
#include "foundation/utils/UtilOpsTexts.h"

namespace zumzum::random_ops {
using engine::Random;

namespace {
// The first index with r < fractions[i]; 0 when there is none.
int FirstAbove(const std::vector<float>& fractions, float r) {
    // The entries must be rising cumulative values for the first match to be the right band.
    for (size_t i = 0; i < fractions.size(); ++i)
        if (r < fractions[i]) return static_cast<int>(i);
    return 0;
}

// Whole values beyond int saturate (NaN gives 0) instead of overflowing the conversion.
int ClampToInt(double whole) {
    if (std::isnan(whole)) return 0;
    // Converting a double outside int's range is undefined, so the clamp comes first; a double
    // holds both limits exactly.
    return static_cast<int>(std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
}  // namespace

bool RandomSucceed(float f) {
    return f >= Random::Range(0.0f, 100.0f);
}

bool IsRandomHit(float prob) {
    // The excluded end 10001 lets 10000 be drawn; a prob of 0.25 hits for draws 0 to 2500.
    return prob * 10000 >= static_cast<float>(Random::Range(0, 10001));
}

float RandomSwing(float target, float swing) {
    if (swing == 0) return target;
    return target + Random::Range(-swing, swing);
}

engine::Vector2 RandomPointOnRect(engine::Rect rect) {
    float x = Random::Range(rect.xMin(), rect.xMax());
    float y = Random::Range(rect.yMin(), rect.yMax());
    return {x, y};
}

std::vector<engine::Vector3> RandonCircular(engine::Vector3 origin, float radius, int count) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) {
        // A u of 0.25 gives half the radius, matching the quarter of the disc's area that lies
        // within it.
        float u = Random::Range(0.0f, 1.0f);
        float v = Random::Range(0.0f, 1.0f);
        // The square root spreads the points evenly over the area, not the radius.
        double distance = std::sqrt(static_cast<double>(u)) * radius;
        double angle = v * 2 * std::numbers::pi;
        points.push_back(origin + engine::Vector3(static_cast<float>(distance * std::cos(angle)),
                                                  static_cast<float>(distance * std::sin(angle)), 0));
    }
    return points;
}

engine::Color RandomColor() {
    float r = static_cast<float>(Random::Range(0, 255)) / 255.0f;
    float g = static_cast<float>(Random::Range(0, 255)) / 255.0f;
    float b = static_cast<float>(Random::Range(0, 255)) / 255.0f;
    return {r, g, b, 1};
}

// With weights 2, 3, 5, draws 0 to 2 give index 0, draws 3 to 5 give 1 and draws 6 to 10 give 2.
int IndexForDraw(const std::vector<int>& weights, long long a) {
    long long running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= a) return static_cast<int>(i);
    }
    return -1;
}

int RandomListByWeightList(size_t listSize, const std::vector<int>& weights) {
    if (listSize != weights.size()) return 0;
    long long sum = 0;
    for (int weight : weights)
        sum += weight;
    // From 0 to sum with both ends possible (the generator's range is an int).
    int a = Random::Range(0, ClampToInt(static_cast<double>(sum) + 1));
    // Two empty lists pass the length check but have no index to reach, so they end in the logged
    // 0.
    int index = IndexForDraw(weights, a);
    if (index >= 0) return index;
    engine::Log::Error(util_texts::kRandomFailed);
    return 0;
}

std::vector<int> TruncatedWeights(const std::vector<float>& weights) {
    std::vector<int> whole;
    for (float weight : weights)
        whole.push_back(ClampToInt(std::trunc(static_cast<double>(weight))));
    return whole;
}

int RandomIndexByProgress(const std::vector<float>& list) {
    return FirstAbove(list, Random::Range(0.0f, 1.0f));
}

int RandomIndexByWeight(const std::vector<int>& list) {
    assert(!list.empty() && "RandomIndexByWeight needs a weight");
    if (list.empty()) return 0;
    // These weights are already running totals, so the last one spans the whole range: with 2, 5,
    // 10 a draw of 3.5 gives index 1.
    float r = Random::Range(0.0f, static_cast<float>(list.back()));
    std::vector<float> totals(list.begin(), list.end());
    return FirstAbove(totals, r);
}

int RandomIndexByWeight2(const std::vector<int>& list) {
    // Unlike RandomIndexByWeight, this takes plain weights and has them summed first.
    return RandomIndexByProgress(progress::ListIntToProgress(list));
}

size_t RandomKeyPosition(UtilFlavor flavor, const std::vector<int>& weights) {
    std::vector<size_t> positions;
    std::vector<int> kept;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Skipping shifts the indices, so positions records where each kept weight came from.
        // Weights 0, 3, -1, 1 keep 3 and 1 from positions 1 and 3, with fractions 0.75 and 1, and
        // a draw of 0.8 returns 3.
        if (flavor == UtilFlavor::Commonfun && weights[i] <= 0) continue;
        positions.push_back(i);
        kept.push_back(weights[i]);
    }
    assert(!positions.empty() && "RandomKeyByWeight needs a weighted entry");
    if (positions.empty()) return 0;
    std::vector<float> fractions = progress::ListIntToProgress(kept);
    float r = Random::Range(0.0f, fractions.back());
    // When r lands on the last fraction no entry qualifies: the first entry wins.
    return positions[static_cast<size_t>(FirstAbove(fractions, r))];
}

int RandomIdxByShares(const std::vector<float>& shares, int probMax) {
    // Shares 0.25 and 0.75 with probMax 1 span 0 to 25000 and 25000 to 100000, so a draw of 30000
    // gives key 2. The spans are half-open, which puts a draw on a boundary in the later one.
    float a = static_cast<float>(Random::Range(0, ClampToInt(probMax * 100000.0)));
    float start = 0;
    for (size_t k = 0; k < shares.size(); ++k) {
        float end = start + shares[k] * 100000;
        if (start <= a && a < end) return static_cast<int>(k) + 1;
        start = end;
    }
    return static_cast<int>(shares.size());
}

size_t DrawPosition(size_t size) {
    return static_cast<size_t>(Random::Range(0, ClampToInt(static_cast<double>(size))));
}

std::vector<size_t> DrawPositions(size_t size, size_t count) {
    std::vector<size_t> left;
    for (size_t i = 0; i < size; ++i)
        left.push_back(i);
    std::vector<size_t> drawn;
    // Erasing each drawn entry prevents repeats: from 0, 1, 2, 3, drawing place 1 twice gives 1
    // and then 2. A count equal to size yields a full shuffle, and a larger one stops once left is
    // empty.
    for (size_t n = 0; n < count && !left.empty(); ++n) {
        size_t at = DrawPosition(left.size());
        drawn.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

}  // namespace zumzum::random_ops
